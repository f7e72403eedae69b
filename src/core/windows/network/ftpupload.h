// Uploading a file to an FTP server: over TLS (explicit FTPS) unless plain FTP is allowed, the
// certificate checked, the user name and password never in the URL, the remote path escaped
// per segment, with time-outs.
#pragma once

#include <cstdint>
#include <string>

namespace wexa {

struct TFtpUpload {
  std::string Server;      // host or host:port (21 without one)
  std::string UserName;
  std::string Password;
  std::string RemoteDir;   // folders below the login folder, "/"-separated; may be empty
  std::string RemoteName;  // the file's name on the server
  bool PlainAllowed = false;
  std::string CaFile;      // certificates to trust besides the system's (tests); empty: the system's
  int32_t ConnectMs = 10000;
  int32_t TotalMs = 300000;
};

// False with a message (the server's or the library's) when the upload did not complete.
bool UploadFtp(const std::string& localFile, const TFtpUpload& upload, std::string& message);

}  // namespace wexa
