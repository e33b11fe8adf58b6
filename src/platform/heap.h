// The process's heap settings, set once at the start of a program run.
#pragma once

namespace plat {

// Whole data files are read into memory for each user action. Keeping big buffers
// on a heap that is reused, instead of fresh mappings whose pages fault in again on
// every load, keeps a month's commands from paying that cost each time.
void keepFileBuffersOnTheHeap();

}  // namespace plat
