// The player's settings and the options file that keeps them from one run to the next.
// The file is a template: saving rewrites the values of the key lines it holds and never adds one.
#pragma once

#include <string>
#include <vector>

class Options {
public:
    // Sets the defaults and reads the file; the path is relative to the working directory.
    explicit Options(std::string path = "Daten/options.cfg");

    // 0 when the file was read into Lines, -1 when it could not be opened (Lines stay as they were).
    // Only the constructor turns the lines into settings.
    int Load();

    // Rewrites the key lines with the current settings and replaces the file in one step.
    // 1 when written, -1 when not; the old file then stays whole and the new lines stay in memory,
    // and whyNot (when given) receives the file and the reason, such as
    // "Daten/options.cfg: Keine Berechtigung" (Windows-1252).
    int Save(std::string* whyNot = nullptr);

    // The lines that hold settings: at most the file's first 80, without line breaks.
    std::vector<std::string> Lines;
    // Always the number of entries in Lines.
    int LineCount = 0;

    int GameType = 0;
    int Time = 0;
    int Level = 0;
    int StartCol = 1;
    bool Highlight = true;
    bool DBlock = true;
    // 4 = system sounds on, plus 2 = right-answer sound on, plus 1 = wrong-answer sound on.
    int SoundBits = 7;
    bool Debug = false;
    bool LastPath = false;
    bool Shade = false;
    int WinState = 0;

    // Lines past the 80th: never read for a setting, written back exactly as found.
    std::vector<std::string> ExtraLines;

private:
    void readSettings();

    std::string path_;
};
