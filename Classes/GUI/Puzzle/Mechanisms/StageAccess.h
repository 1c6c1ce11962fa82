#pragma once

class PuzzleBaseGame;
class PuzzleGameForm;
class PuzzleRole;

// The running adventure stage, as every mechanism reaches it: the form of its window, the runner the form
// plays and the heroine of that runner. Each is null while no adventure stage is open (a panel test, the
// stage closing); mechanisms then skip what needs it.
PuzzleGameForm* puzzleForm();
PuzzleBaseGame* puzzleRunner();
PuzzleRole* puzzleRole();

// The stage's strong jolt, as a heavy thing that lands gives it; nothing while no adventure stage is open.
void shakeTheStage();
