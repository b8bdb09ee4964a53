-- The delivered content of the project database: device types and the component library.
-- Device type ids 1 (IED), 4 (CPU card) and 6 (power meter) are used as numbers by the program.
INSERT INTO CsDeviceType (Id, Name, Category) VALUES (1, 'IED', '1');
INSERT INTO CsDeviceType (Id, Name, Category) VALUES (2, 'I/O Card', '2');
INSERT INTO CsDeviceType (Id, Name, Category) VALUES (3, 'RTU', '3');
INSERT INTO CsDeviceType (Id, Name, Category) VALUES (4, 'CPU Card', '4');
INSERT INTO CsDeviceType (Id, Name, Category) VALUES (5, 'Power Supply', '5');
INSERT INTO CsDeviceType (Id, Name, Category) VALUES (6, 'Power Meter', '6');
INSERT INTO CsDeviceType (Id, Name, Category) VALUES (7, 'Modem', '7');
INSERT INTO CsDeviceType (Id, Name, Category) VALUES (8, 'CPU Card IEC', '8');
