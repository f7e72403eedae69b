// A small HTTP server on 127.0.0.1 for the tests of web clients: each request is answered by
// a function of the whole request text (an empty answer: accept and never answer), and every
// request is recorded.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace wexa::test {

// One thread serves the connections in turn, so antwoord_ runs on that thread and a slow answer
// holds up the requests behind it. The test's thread may call Verzoeken meanwhile, which is why m_
// guards verzoeken_; stil_ needs no lock, as the destructor touches it only after the join.
class TLusServer {
 public:
  explicit TLusServer(std::function<std::string(const std::string& verzoek)> antwoord)
      : antwoord_(std::move(antwoord)) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int ja = 1;
    setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &ja, sizeof ja);
    bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    listen(fd_, 32);
    // The port was left 0 in the zeroed address, so the kernel picks a free one at bind; only now
    // can it be asked for.
    socklen_t l = sizeof a;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &l);
    Poort = ntohs(a.sin_port);
    Adres = "http://127.0.0.1:" + std::to_string(Poort);
    thread_ = std::thread([this] { Loop(); });
  }
  ~TLusServer() {
    stop_ = true;
    // On Linux shutdown wakes an accept that is blocked on this socket; it fails, Loop returns and
    // the join below can end.
    shutdown(fd_, SHUT_RDWR);
    close(fd_);
    thread_.join();
    for (int c : stil_) close(c);
  }
  TLusServer(const TLusServer&) = delete;
  TLusServer& operator=(const TLusServer&) = delete;

  std::vector<std::string> Verzoeken() {
    std::lock_guard<std::mutex> lock(m_);
    return verzoeken_;
  }
  uint16_t Poort = 0;
  std::string Adres;  // "http://127.0.0.1:port"

  // A whole answer with its status, type and body.
  static std::string Http(int status, const std::string& type, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Type: " + type +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
  }

 private:
  void Loop() {
    while (!stop_) {
      const int c = accept(fd_, nullptr, nullptr);
      if (c < 0) return;
      std::string verzoek;
      char buf[2048];
      while (verzoek.find("\r\n\r\n") == std::string::npos) {
        const ssize_t k = recv(c, buf, sizeof buf, 0);
        if (k <= 0) break;
        verzoek.append(buf, static_cast<size_t>(k));
      }
      // A request with a body (a POST) is read whole, as its Content-Length says.
      const size_t kop = verzoek.find("\r\n\r\n");
      if (kop != std::string::npos) {
        size_t lengte = 0;
        for (const char* naam : {"Content-Length:", "content-length:"})
          if (const size_t p = verzoek.find(naam); p != std::string::npos && p < kop)
            lengte = std::strtoul(verzoek.c_str() + p + std::strlen(naam), nullptr, 10);
        // The body starts at kop + 4, past the blank line. With kop 80 and a Content-Length of 12,
        // reading goes on until 96 bytes are in; without a length the loop ends at once.
        while (verzoek.size() < kop + 4 + lengte) {
          const ssize_t k = recv(c, buf, sizeof buf, 0);
          if (k <= 0) break;
          verzoek.append(buf, static_cast<size_t>(k));
        }
      }
      {
        // Recorded before the answer goes out, so a client that has its answer finds its request
        // in Verzoeken.
        std::lock_guard<std::mutex> lock(m_);
        verzoeken_.push_back(verzoek);
      }
      const std::string a = antwoord_(verzoek);
      if (a.empty()) {
        // Kept open until the destructor, so that the client runs into its own timeout and not
        // into a closed connection.
        stil_.push_back(c);
        continue;
      }
      // MSG_NOSIGNAL turns writing to a client that has gone into an error, where SIGPIPE would
      // end the test program.
      send(c, a.data(), a.size(), MSG_NOSIGNAL);
      close(c);
    }
  }
  std::function<std::string(const std::string&)> antwoord_;
  int fd_ = -1;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::mutex m_;
  std::vector<std::string> verzoeken_;
  std::vector<int> stil_;
};

}  // namespace wexa::test
