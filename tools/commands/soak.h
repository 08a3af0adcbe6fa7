#pragma once

// The long trials of `./dev soak`, each listed in soak.cpp. One takes the command line from its own name on,
// and gives the exit code.
namespace Tools {

int SoakPlay(int argc, char** argv);
int SoakKill(int argc, char** argv);
int SoakRubbish(int argc, char** argv);
int SoakDisk(int argc, char** argv);
int SoakMonkey(int argc, char** argv);

}  // namespace Tools
