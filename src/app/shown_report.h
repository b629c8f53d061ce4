// A check hook for the install test and the start-up benchmark.
//
// When the environment variable KAZERUMI_QUIT_WHEN_SHOWN is set (to anything
// but empty), the program waits until its contents screen is on the screen,
// prints one line to standard output and quits with status 0:
//
//   kazerumi: shown TForm1; data /usr/share/kazerumi/; records /home/.../kyozai
//
// "data" is the folder the program reads its sounds, pictures and help from;
// "records" the folder the drill records would go to (it is not made). If the
// window never comes up, the program quits with status 1 after ten seconds.
// Without the variable nothing happens.
//
// KAZERUMI_QUIT_AFTER_SOUND_MS=n (with the above) waits also for the sound
// player to load after the first paint, then n milliseconds more (time for
// the cue files to load), and adds a second line that says whether the cues
// can be heard: "kazerumi: sound on" or "kazerumi: sound off". The exit test
// uses it to quit the program while its audio output is really in use.
#pragma once

class Program;

void QuitWhenShownIfAsked(const Program& program);
