// Reading pelumo-server's command line.
#include "server/ServerOptions.h"

#include <charconv>
#include <cstdlib>

namespace pelumo::server {

namespace {
// The whole text must be the number: "80a", " 80", "+80" and "" are refused, as is a value too
// large for T. `out` is written only on success, so a default in it survives a bad text.
template <class T>
bool ReadNumber(const std::string& text, T& out, T min, T max) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max)
        return false;
    out = value;
    return true;
}

// Reads "HOST:PORT" or "[IPv6]:PORT".
bool ReadListen(const std::string& text, ServerOptions& options) {
    // The last colon separates the port, since an IPv6 address has colons of its own: "[::1]:7373"
    // splits into "[::1]" and "7373", and the brackets are then taken off. ":7373" is refused for
    // want of a host.
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0)
        return false;
    std::string host = text.substr(0, colon);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    int port = 0;
    if (host.empty() || !ReadNumber(text.substr(colon + 1), port, 0, 65535))
        return false;
    // Both are stored only now, so a refused text leaves the options as they were.
    options.host = host;
    options.port = port;
    return true;
}
}  // namespace

std::string ServerUsage() {
    // The folder is worked out when the text is asked for, so the help shows the one this user's
    // environment really gives.
    return "usage: pelumo-server [options]\n"
           "  --listen ADDR:PORT       where to listen (default 127.0.0.1:7373; port 0: any free)\n"
           "  --data DIR               keep the data in an SQLite file in DIR (the default,\n"
           "                           in " +
           DefaultDataDir() +
           ")\n"
           "  --database URL           keep the data in PostgreSQL instead (postgresql://...);\n"
           "                           several servers may share one database\n"
           "  --cert FILE --key FILE   serve HTTPS with this certificate and key (PEM)\n"
           "  --port-file FILE         write the port listened on into FILE once listening\n"
           "  --content DIR            the game's content folder, whose board turns are checked "
           "on\n"
           "  --max-connections N      connections served at once (default 4096)\n"
           "  --database-connections N connections to the database (default 16)\n"
           "  --quit-after SECONDS     stop by itself after this long\n"
           "  --version, --help\n";
}

std::string DefaultDataDir() {
    // A variable that is set but empty counts as not set; otherwise the folder would land at the
    // root of the file system. The last resort is relative to the working directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::string(data) + "/pelumo-server";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/pelumo-server";
    return "pelumo-server-data";
}

// Reads from left to right and stops at the first bad argument, leaving the options half filled,
// so callers must look at `error` before using them. An option given twice keeps its last value,
// which ServerProcess::Start relies on when it adds its own options after the caller's.
ReadOptions ReadServerOptions(const std::vector<std::string>& args) {
    ReadOptions read;
    ServerOptions& o = read.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument as the value and moves `i` past it, so the loop does not read it
        // as an option. It is taken whatever it looks like, even with a leading dash.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                read.error = "'" + arg + "' needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        // Reading goes on after --help and --version, so a bad argument further on is still
        // reported in `error`.
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--listen") {
            if (!value(text))
                return read;
            if (!ReadListen(text, o)) {
                read.error = "'" + text + "': --listen takes ADDRESS:PORT, a port up to 65535";
                return read;
            }
        } else if (arg == "--data") {
            if (!value(o.dataDir))
                return read;
        } else if (arg == "--database") {
            if (!value(o.databaseUrl))
                return read;
            // rfind with position 0 can match only at the start, which makes it a test for the
            // prefix. The message does not repeat the value, as such an address can hold a
            // password.
            if (o.databaseUrl.rfind("postgresql://", 0) != 0 &&
                o.databaseUrl.rfind("postgres://", 0) != 0) {
                read.error = "--database takes a PostgreSQL address (postgresql://...)";
                return read;
            }
        } else if (arg == "--cert") {
            if (!value(o.certFile))
                return read;
        } else if (arg == "--key") {
            if (!value(o.keyFile))
                return read;
        } else if (arg == "--port-file") {
            if (!value(o.portFile))
                return read;
        } else if (arg == "--content") {
            if (!value(o.contentDir))
                return read;
        } else if (arg == "--max-connections" || arg == "--database-connections") {
            if (!value(text))
                return read;
            // Both options share one range, so only the field to fill differs. ReadNumber leaves
            // it at its default when the text is refused.
            size_t& out = arg == "--max-connections" ? o.maxConnections : o.databaseConnections;
            if (!ReadNumber<size_t>(text, out, 1, 100000)) {
                read.error = "'" + text + "': " + arg + " takes a whole number from 1 to 100000";
                return read;
            }
        } else if (arg == "--quit-after") {
            if (!value(text))
                return read;
            char* end = nullptr;
            const double seconds = std::strtod(text.c_str(), &end);
            // strtod stops at the first character it cannot use, so `end` must have reached the
            // end of the text. An empty text would pass that test and is caught apart. Writing
            // !(seconds > 0) instead of seconds <= 0 also refuses "nan", which compares false with
            // everything.
            if (text.empty() || end != text.c_str() + text.size() || !(seconds > 0)) {
                read.error = "'" + text + "': --quit-after takes a number of seconds above 0";
                return read;
            }
            o.quitAfter = seconds;
        } else {
            read.error = "'" + arg + "' is not an option of pelumo-server (try --help)";
            return read;
        }
    }
    // True when exactly one of the two is given. These checks wait until all arguments are read,
    // because the options may come in any order.
    if (o.certFile.empty() != o.keyFile.empty())
        read.error = "--cert and --key go together";
    else if (!o.dataDir.empty() && !o.databaseUrl.empty())
        read.error = "--data and --database exclude each other: the data lives in one place";
    // The default goes in only after the check above; filled in earlier, it would make every
    // --database clash with a --data that nobody gave.
    if (o.dataDir.empty() && o.databaseUrl.empty())
        o.dataDir = DefaultDataDir();
    return read;
}

}  // namespace pelumo::server
