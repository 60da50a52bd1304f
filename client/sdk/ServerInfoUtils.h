#pragma once
// Process-wide server settings: which kind of login the build uses, where
// the game server and the resource server are, the debug server, and the
// login parameter sent on connection. One set per process.
#include <string>
#include <vector>

struct ServerInfoUtils {
    ServerInfoUtils() = delete;

    // ---- server types (sent as the first byte of the login request)
    static constexpr int SERVER_DEVELOP = 0;  // development login board on connection
    static constexpr int SERVER_TALLO_WICK = 1;
    static constexpr int SERVER_BRUNDEL = 2;
    static constexpr int SERVER_TALLOWICK = 3;
    static constexpr int SERVER_KESTROM = 4;
    static constexpr int SERVER_TEVO = 5;
    static constexpr int SERVER_PELLAN = 6;

    static inline int serverType = 0;
    static inline int PlatformId = 0;
    static inline bool IsDebugServer = false;
    // The addresses start empty until the launch values are written
    // (ServerSettings::apply, or the wrapper and the server list); their
    // build defaults are settings (sdk/ChannelSettings.h).
    static inline std::string ip;  // the chosen game server
    static inline int port = 1235;
    static inline std::string httpResouceUtl;     // resource base, ending with "/"
    static inline std::string Version = "1.2.0";  // the client line: names the version file's folder
    static inline std::string debigip;            // the debug game server, used while IsDebugServer is on
    static inline int debigipport = 6002;
    // The login parameter sent unchanged with "LOGIN_S" on connection.
    static inline std::string urlParam;

    // Values only a hosting web page supplies.
    static inline bool isTest = false;
    static inline std::string payURL;
    static inline std::string vipURL;
    static inline std::string antiAddictionURL;
    static inline std::string webURL;
    static inline std::string newsURL;
    static inline std::string sverlistURL;
    static inline std::string loginClientURL;

    // Copies items 0 to 10, in this order, into ip, port, serverType, isTest,
    // payURL, vipURL, antiAddictionURL, webURL, newsURL, sverlistURL and
    // loginClientURL. A missing item leaves an empty value (0, false, "");
    // a number that does not read as one gives 0.
    static void setInfo(const std::vector<std::string>& values);

    // The login parameter of a phone: the auth string of the channel account
    // of GameConst::skd, signed with the key of the setting "sdk.signKey";
    // without an account a diagnostic line and "". (sdk/AuthString.cpp)
    static std::string getEncryptStr();
};
