#pragma once
// Copies the chosen server into the server settings (address, port) and the
// channel account data (number as decimal text, name).
struct ServerVO;

struct InitServerInfoUtil {
    static void setInfo(const ServerVO& vo);
};
