#pragma once

// Registers the pictures built into the communication library (the forms'
// pictures); a static library must do it itself. Safe to call often.
void initCommResources();
