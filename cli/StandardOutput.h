// Standard output with every write checked: a failure is raised, never lost.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zelka::cli {

// Output that could not be written: "write error: " and the system's reason.
class TWriteError : public std::runtime_error {
public:
    // The reason is the one errno holds now.
    TWriteError();
};

// Writes text to standard output; raises TWriteError if it cannot.
void WriteOutput(std::string_view text);

// Writes line and a newline to standard output; raises TWriteError if it cannot.
void WriteLine(std::string_view line);

// Many short lines gathered and written a chunk at a time: the tables' thousands of lines cost
// one write each chunk, and the chunk's memory is the same few pages throughout (fresh pages
// are what a short-lived process pays for most). A heading, if there is one, comes before the
// first line, or alone at Flush: the chunk is taken only then, so that a table made in memory
// of its own can give that memory back to it first. Call Flush after the last line.
class TGatheredOutput {
public:
    explicit TGatheredOutput(std::string heading = {});

    // Gathers line and a newline; writes the chunk when it is full. Raises TWriteError.
    void AppendLine(std::string_view line);
    // A line written in place: room for room bytes, where the caller writes at most that
    // many, then EndLine(end of what it wrote) adds the newline. Raises TWriteError. Both
    // are inline, as a table's rows take a few nanoseconds each beside them.
    char* LineRoom(std::size_t room)
    {
        if (FHeading.empty() && FSize + room + 1 <= FChunk.size())
            return FChunk.data() + FSize;
        return NewLineRoom(room);
    }
    void EndLine(char* end)
    {
        *end++ = '\n';
        FSize = static_cast<std::size_t>(end - FChunk.data());
    }
    // Writes what is gathered. Raises TWriteError.
    void Flush();

private:
    char* NewLineRoom(std::size_t room);
    char* Room(std::size_t room);
    void GatherHeading();

    std::string FHeading;  // until it is gathered
    std::vector<char> FChunk;
    std::size_t FSize = 0;
};

// Flushes and closes standard output, so that the last buffer's failure is seen too;
// raises TWriteError. A standard output that was never open (EBADF) is no failure when
// nothing was written to it. Nothing may be written afterwards.
void CloseOutput();

}  // namespace zelka::cli
