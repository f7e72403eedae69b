// Answers of the provider's map-data services for the tests' loopback servers: a SOAP 1.1
// envelope around a result, and a fault.
#pragma once

#include <string>

#include "lusserver.h"

namespace wexa::test {

inline const std::string kKaartNs = "http://kaart.test/developerservices/6";

// A 200 answer of the operation holding the result's XML.
inline std::string SoapAntwoord(const std::string& operatie, const std::string& inhoud) {
  return TLusServer::Http(
      200, "text/xml",
      "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><soap:Body><" + operatie + "Response xmlns=\"" + kKaartNs +
          "\">" + inhoud + "</" + operatie + "Response></soap:Body></soap:Envelope>");
}

// A SOAP fault with status 500.
inline std::string SoapFout(const std::string& tekst) {
  return TLusServer::Http(
      500, "text/xml",
      "<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
      "<soap:Fault><faultcode>soap:Client</faultcode><faultstring>" + tekst + "</faultstring></soap:Fault>"
      "</soap:Body></soap:Envelope>");
}

}  // namespace wexa::test
