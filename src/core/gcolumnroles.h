#pragma once

// The places in the table and configuration definitions that the program
// reads by position: a column of a point-table section (counted from 0 in the
// order of its define lines) or a row of a protocol or property section, and
// the key that the define line at that place must carry (null where only the
// position matters). The definition files are written to these places, and a
// test holds the shipped files of both languages to them.

struct GColumnRole
{
    int column;
    const char *key;
};

// Point tables of the CPU card dialog ("csAi_DNP" ... "csAcc_IEC").
namespace GCpuColumns {
inline constexpr GColumnRole Reference{1, "ProvPoint"};
inline constexpr GColumnRole SourceName{2, "ChannelName"};
inline constexpr GColumnRole DoAttribute{3, "Attribute"};
inline constexpr GColumnRole AiType{4, "Type"};
inline constexpr GColumnRole AccType{5, "Type"};
// The AI type options from this one on ("... ACC as Analog") take their
// source among the accumulators, the ACC type options from AccAnalogFrom on
// ("... Analog as Counter") among the analogue inputs.
inline constexpr int AiAccFrom = 5;
inline constexpr int AccAnalogFrom = 6;
// The attribute's options by their place (the English file's texts; each
// language says them in its own words).
inline constexpr int SingleOption = 0;
inline constexpr int PairedOption = 1;
inline constexpr char SingleOutput[] = "S:Single";
inline constexpr char PairedOutput[] = "P:Pair";
} // namespace GCpuColumns

// Point tables of the real-time monitor, which the point-list pages and the
// workbook's list sheets print as well ("realAi_DNP" ... "realAo_DNP").
namespace GRealColumns {
inline constexpr GColumnRole Index{0, "SeqNum"};
inline constexpr GColumnRole Reference{1, "ProvPoint"};
inline constexpr GColumnRole SourceName{2, "ChannelName"};
// Live values that the value polls write.
inline constexpr int FirstValue = 3;
inline constexpr int SecondValue = 4;

inline constexpr GColumnRole AiClass{5, "Class"};
inline constexpr GColumnRole AiType{6, "Type"};   // an "acc" type: the source is an accumulator
inline constexpr GColumnRole AiDeadband{7, "Deadband"};
inline constexpr GColumnRole AiGain{8, "EngFactor"};
inline constexpr GColumnRole AiOffset{9, "EngOffset"};
inline constexpr GColumnRole AiSlot{10, "SlotDesc"};

inline constexpr GColumnRole DiClass{4, "Class"};
inline constexpr GColumnRole DiType{5, "Type"};
inline constexpr GColumnRole DiSlot{6, "SlotDesc"};

inline constexpr GColumnRole DoAttribute{3, "Attribute"};   // GCpuColumns::SingleOption or PairedOption
inline constexpr GColumnRole DoTime{4, "TimeTick"};         // ticks of DoTickMs
inline constexpr GColumnRole DoType{5, "Type"};             // fixed pulse, variable pulse, latch
inline constexpr GColumnRole DoSlot{6, "SlotDesc"};
inline constexpr int DoTickMs = 50;
inline constexpr int VariablePulseOption = 1;

inline constexpr GColumnRole AccClass{5, "Class"};
inline constexpr GColumnRole AccFrozenClass{6, "FrozenClass"};
inline constexpr GColumnRole AccType{7, "Type"};   // an "analog" type: the source is an analogue input
inline constexpr GColumnRole AccDeadband{8, "Deadband"};
inline constexpr GColumnRole AccGain{9, "EngFactor"};
inline constexpr GColumnRole AccOffset{10, "EngOffset"};
inline constexpr GColumnRole AccSlot{11, "SlotDesc"};

inline constexpr GColumnRole AoDevice1{4, "Device1"};
inline constexpr GColumnRole AoDevice2{5, "Device2"};
inline constexpr GColumnRole AoOffset{6, "Offset"};
inline constexpr GColumnRole AoSlot{7, "SlotDesc"};
} // namespace GRealColumns

// Register tables of the IED and power-meter dialog ("csIedAi" ...
// "csIedSetupModel"), which the IED pages of the documentation print too.
namespace GIedColumns {
inline constexpr GColumnRole Name{1, "ChannelName"};
inline constexpr GColumnRole Register{2, "IedRegNum"};
inline constexpr GColumnRole RegisterType{3, nullptr};   // "32 bit" marks a 32-bit register
// Found by key wherever they stand: the scan type that tells two uses of one
// register apart, and the ACC flag of a counter that also takes the next
// register.
inline constexpr char ScanTypeKey[] = "ScanType";
inline constexpr char AccWidthKey[] = "IedType";

inline constexpr GColumnRole AiScanType{6, "ScanType"};
inline constexpr GColumnRole AiUnit{7, "ValueType"};   // a power meter's scale and offset follow
inline constexpr GColumnRole AiScale{8, "EngFactor"};
inline constexpr GColumnRole AiOffset{9, "EngOffset"};

inline constexpr GColumnRole DiMask{4, "IedMask"};
inline constexpr GColumnRole DiScanType{5, "ScanType"};

inline constexpr GColumnRole DoInvert{4, "IedInvert"};
inline constexpr GColumnRole DoOnData{5, "IedOnData"};
inline constexpr GColumnRole DoOffData{6, "IedOffData"};

inline constexpr GColumnRole AccScanType{4, "ScanType"};
inline constexpr GColumnRole AccUnit{5, "ValueType"};
inline constexpr GColumnRole AccScale{6, "EngFactor"};
inline constexpr GColumnRole AccOffset{7, "EngOffset"};

inline constexpr GColumnRole SetupName{1, "RegName"};
inline constexpr GColumnRole SetupRegister{2, "IedRegNum"};
inline constexpr GColumnRole SetupValue{3, "IedRegValue"};
inline constexpr GColumnRole SetupFunction{4, "IedFuncCode"};   // option 0 "-": no function
} // namespace GIedColumns

// Rows of the DNP3 CPU card's protocol section ("csCpuDeviceConfig_DNP"), in
// the order of the card record's second parameter block, and entries of its
// property section ("csCpuDeviceProperty_DNP") that the documentation reads.
namespace GCpuSettingRows {
inline constexpr GColumnRole DataLinkConfirm{5, "Confirm"};
inline constexpr GColumnRole DataLinkRetries{8, "Retry"};
inline constexpr GColumnRole BinaryInputVariation{11, "BinaryInput"};
inline constexpr GColumnRole BinaryInputEventVariation{12, "BinaryInputChange"};
inline constexpr GColumnRole BinaryOutputVariation{13, "BinaryOutput"};
inline constexpr GColumnRole CounterVariation{14, "BinaryCounter"};
inline constexpr GColumnRole FrozenCounterVariation{15, "FrozenCounter"};
inline constexpr GColumnRole AnalogInputVariation{18, "AnalogInput"};
inline constexpr GColumnRole AnalogEventVariation{19, "AnalogChangeEvent"};
inline constexpr GColumnRole AnalogOutputVariation{20, "AnalogOutputStatus"};

inline constexpr GColumnRole PropertyAppRetries{11, "AppRetry"};
inline constexpr GColumnRole PropertyMaxFrameSize{16, "MaxFrameSize"};
} // namespace GCpuSettingRows
