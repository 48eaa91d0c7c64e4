// Stands in for the converter in tests. It answers the converter's command lines with the
// converter's console lines, at a pace that the SOURCE file sets: the source is a small text of
// "key=value" words, so each job of one run can behave differently.
//
//   duration=10     length printed by the probe, in seconds (0: "N/A")
//   format=mpeg2video  the video codec the probe names
//   pace=40         milliseconds between two status lines
//   step=1          media seconds that each status line advances
//   probedelay=0    milliseconds a probe takes
//   fail=1          exit with status 1 halfway, leaving a partial output file
//   crash=1         abort halfway
//   silent=1        print nothing while converting and wait for "q"
//   loud=N          print N bytes of log lines before the status lines (probe and conversion)
//   quitafter=N     end only at the Nth "q" (default 1)
//   ignoreterm=1    ignore SIGTERM while converting
//   lasterror=TEXT  on fail=1, the error line printed last (underscores stand for blanks)
//   errors=LINES    halfway, print these lines ("|" between lines, "~" for a blank) and exit
//   status=N        the exit status after errors= (default 1; "Conversion failed!" unless 0)
//   short=1         end well (status 0) halfway, as a converter that stops early
//   full=1          as short=1, with the error of a full disk before the end
//   noaudio=1       convert without the audio stream
//   audio=0         the probe names no audio stream
//
// The output file lists the arguments received, one "arg: <word>" line each, then "parent: <pid>"
// with the process that started the converter, then "audio=0" with
// noaudio=1, then one "time <seconds>" line per status line, then "complete" or "stopped". Probed
// in turn, a converted file describes itself: its length is the last time line's. "-encoders" lists
// encoders; libvo_aacenc only when the program is called by a name that contains "old". A run
// whose output is "-" (the check of the pictures) ends at once, with no field counts.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <unistd.h>

namespace {

using Settings = std::map<std::string, std::string>;

long setting(const Settings &settings, const std::string &key, long fallback)
{
    const auto found = settings.find(key);
    return found == settings.end() ? fallback : std::strtol(found->second.c_str(), nullptr, 10);
}

std::string clock(long centiseconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld.%02ld", centiseconds / 360000,
                  centiseconds / 6000 % 60, centiseconds / 100 % 60, centiseconds % 100);
    return text;
}

void sleepMs(long ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void printLoud(long bytes)
{
    const std::string line =
        "[fake @ 0x55d0] a long log line that is only there to fill the pipe\n";
    for (long printed = 0; printed < bytes; printed += long(line.size()))
        std::fputs(line.c_str(), stderr);
}

// Waits up to ms for input; counts each "q" read. Standard input at its end is not read again.
int readQuits(long ms)
{
    static bool inputOpen = true;
    if (!inputOpen) {
        sleepMs(ms);
        return 0;
    }
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (poll(&input, 1, int(ms)) <= 0)
        return 0;
    char bytes[64];
    const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
    if (count <= 0) {
        inputOpen = false;
        return 0;
    }
    int quits = 0;
    for (ssize_t i = 0; i < count; ++i)
        quits += bytes[i] == 'q';
    return quits;
}

void printEncoders(const std::string &program)
{
    std::printf("Encoders:\n V..... = Video\n A..... = Audio\n ------\n"
                " V....D libx264              libx264 H.264\n"
                " V..... mpeg4                MPEG-4 part 2\n"
                " A..... aac                  AAC (Advanced Audio Coding)\n");
    if (program.find("old") != std::string::npos)
        std::printf(" A..... libvo_aacenc         Android VisualOn AAC\n");
}

void printInput(const std::string &source, const Settings &settings)
{
    const long duration = setting(settings, "duration", 10);
    const auto format = settings.count("format") ? settings.at("format") : "mpeg2video";
    std::fprintf(stderr, "fake converter version 1\nInput #0, mpeg, from '%s':\n", source.c_str());
    if (duration > 0)
        std::fprintf(stderr, "  Duration: %s, start: 0.280633, bitrate: 8 kb/s\n",
                     clock(duration * 100).c_str());
    else
        std::fprintf(stderr, "  Duration: N/A, start: 0.000000, bitrate: N/A\n");
    std::fprintf(stderr,
                 "  Stream #0:0[0x1e0]: Video: %s (Main), yuv420p(tv, progressive), 720x480\n",
                 format.c_str());
    if (setting(settings, "audio", 1))
        std::fprintf(stderr, "  Stream #0:1[0x80]: Audio: ac3, 48000 Hz, stereo, fltp, 192 kb/s\n");
}

int convert(const std::vector<std::string> &arguments, const std::string &output,
            const Settings &settings)
{
    std::ofstream file(output, std::ios::trunc);
    if (!file) {
        std::fprintf(stderr, "%s: Permission denied\n", output.c_str());
        return 1;
    }
    for (const std::string &argument : arguments)
        file << "arg: " << argument << '\n';
    file << "parent: " << getppid() << '\n';
    if (setting(settings, "noaudio", 0))
        file << "audio=0\n";
    file.flush();

    const bool silent = setting(settings, "silent", 0) != 0;
    const long duration = setting(settings, "duration", 10);
    const long pace = setting(settings, "pace", 40);
    const long step = setting(settings, "step", 1);
    const long quitAfter = setting(settings, "quitafter", 1);
    if (!silent) {
        std::fprintf(stderr, "Output #0, mp4, to '%s':\n", output.c_str());
        printLoud(setting(settings, "loud", 0));
    }

    if (setting(settings, "ignoreterm", 0))
        std::signal(SIGTERM, SIG_IGN);
    long quits = 0;
    for (long position = step; silent || position <= duration; position += step) {
        quits += readQuits(pace);
        if (quits >= quitAfter) {
            file << "stopped\n";
            std::fprintf(stderr, "\n[q] command received. Exiting.\n");
            return 0;
        }
        if (silent)
            continue;
        if (position * 2 > duration && setting(settings, "fail", 0)) {
            std::string error =
                settings.count("lasterror") ? settings.at("lasterror") : "Error while encoding";
            for (char &c : error)
                c = c == '_' ? ' ' : c;
            std::fprintf(stderr, "\n%s\nConversion failed!\n", error.c_str());
            return 1;
        }
        if (position * 2 > duration && settings.count("errors")) {
            std::string lines = settings.at("errors");
            for (char &c : lines)
                c = c == '|' ? '\n' : c == '~' ? ' ' : c;
            const long status = setting(settings, "status", 1);
            std::fprintf(stderr, "\n%s\n%s", lines.c_str(), status ? "Conversion failed!\n" : "");
            return int(status);
        }
        if (position * 2 > duration && setting(settings, "crash", 0))
            std::abort();
        if (position * 2 > duration && setting(settings, "short", 0))
            break;
        if (position * 2 > duration && setting(settings, "full", 0)) {
            std::fprintf(stderr, "\n[mp4 @ 0x55d0] Error writing trailer of %s: No space left on "
                                 "device\nvideo:%ldkB audio:0kB\n",
                         output.c_str(), position * 100);
            return 0;
        }
        std::fprintf(stderr,
                     "frame=%5ld fps= 25 q=28.0 size=%6ldkB time=%s bitrate= 418.9kbits/s "
                     "speed=%.3gx\r",
                     position * 30, position * 100, clock(position * 100).c_str(),
                     pace > 0 ? step * 1000.0 / pace : 0.0);
        std::fflush(stderr);
        file << "time " << position << '\n';
        file.flush();
    }
    file << "complete\n";
    std::fprintf(stderr, "\nvideo:%ldkB audio:0kB\n", duration * 100);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    setvbuf(stderr, nullptr, _IOFBF, 1 << 16);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    for (const std::string &argument : arguments) {
        if (argument == "-encoders") {
            printEncoders(argv[0]);
            return 0;
        }
    }

    std::string source;
    std::string output;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "-i" && i + 1 < arguments.size()) {
            source = arguments[i + 1];
            if (i + 2 < arguments.size())
                output = arguments.back();
            break;
        }
    }
    for (std::string *path : {&source, &output}) {
        if (path->rfind("file:", 0) == 0)
            path->erase(0, 5);
    }

    std::ifstream sourceFile(source);
    if (source.empty() || !sourceFile) {
        std::fprintf(stderr, "%s: No such file or directory\n", source.c_str());
        return 1;
    }
    Settings settings;
    std::string word;
    while (sourceFile >> word) {
        if (word == "time" && sourceFile >> word) {
            settings["duration"] = word;
            continue;
        }
        const size_t equals = word.find('=');
        if (equals != std::string::npos)
            settings[word.substr(0, equals)] = word.substr(equals + 1);
    }

    if (output.empty()) {
        sleepMs(setting(settings, "probedelay", 0));
        printInput(source, settings);
        printLoud(setting(settings, "loud", 0));
        std::fprintf(stderr, "At least one output file must be specified\n");
        return 1;
    }
    printInput(source, settings);
    // A look at the pictures that writes nothing finds nothing to report.
    if (output == "-")
        return 0;
    return convert(arguments, output, settings);
}
