/*
 * Tests for the client side of a set of SOAP map services, from the XML text up to what the user
 * sees. The first group compares request text and reads canned answers without a network. The next
 * runs the real proxies, transport and worker against a small loopback server whose handler
 * receives the request text and returns the reply. The last group covers route lengths between two
 * nodes, and address look-ups that end as markers in a map window, with a scripted user interface
 * answering the dialogs. The helpers near the top build the envelopes and settings that the tests
 * share, all on one namespace.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "core/model/knooppunt.h"
#include "core/windows/map/kaartdiensten.h"
#include "core/windows/map/kaarteenheden.h"
#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/kaartzoeken.h"
#include "core/windows/map/routaraopties.h"
#include "lusserver.h"
#include "platform/uifake.h"
#include "testpaths.h"

namespace wexa {
namespace kaartdiensten_test {
namespace {

using namespace kaartdienst;
using test::TLusServer;

const std::string kNs = "http://kaart.test/developerservices/6";
// Requests are compared as whole strings, so the order of these namespace declarations and the
// spacing between them are part of the expectation. The tns prefix has to be bound here because
// derived types are written as xsi:type="tns:...".
const std::string kKop =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
    "xmlns:tns=\"" + kNs + "\"><soap:Body>";
const std::string kStaart = "</soap:Body></soap:Envelope>";

// Wraps the content in an answer envelope without escaping it, so a test can pass broken XML on
// purpose. Only soap and xsi are declared: content that uses another prefix in an xsi:type brings
// its own declaration.
std::string Antwoord(const std::string& operatie, const std::string& inhoud) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
         "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><soap:Body><" + operatie + "Response xmlns=\"" + kNs +
         "\">" + inhoud + "</" + operatie + "Response></soap:Body></soap:Envelope>";
}

// Reads the bytes as they are, without newline translation. A file that cannot be opened gives an
// empty string; the case that uses it expects a message about an element, so a missing fixture
// fails the test instead of passing unnoticed.
std::string Lees(const std::string& bestand) {
  std::ifstream in(bestand, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Serves twice: read directly as an answer, and sent with HTTP status 500, where the fault text
// must win over the bare status.
const std::string kFout =
    "<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
    "<soap:Fault><faultcode>soap:Client</faultcode><faultstring>Token onbekend</faultstring></soap:Fault>"
    "</soap:Body></soap:Envelope>";

TEST(KaartSoap, RequestsAreWrittenByThePresenceRules) {
  // The tile request: optional fields only when assigned, the nillable values always.
  MapParams m;
  m.AuthenticationToken = "abc";
  m.Coordinate_ = Coordinate{155000, 463000};
  m.Anchor_ = Anchor::BottomLeft;
  m.ScaleIndex = 3;
  m.Size_ = Size{500, 500, Unit::Pixel};
  m.ImageType_ = ImageType::Png8;
  EXPECT_EQ(SoapVerzoek(kNs, m),
            kKop + "<GetMap xmlns=\"" + kNs + "\"><parameters><AuthenticationToken>abc</AuthenticationToken>"
                   "<Coordinate><X>155000</X><Y>463000</Y></Coordinate><Anchor>BottomLeft</Anchor><ScaleIndex>3</ScaleIndex>"
                   "<Size><Width>500</Width><Height>500</Height><Unit>Pixel</Unit></Size><ImageType>Png8</ImageType>"
                   "<Copyright>false</Copyright></parameters></GetMap>" + kStaart);
  // An empty optional text is an empty element; an unset enumeration goes out as its first value.
  GeocodeParams g;
  g.AuthenticationToken = "";
  // The text searched for runs from the opening to the closing parameters tag, so one extra
  // optional field in between would make the search fail.
  EXPECT_NE(SoapVerzoek(kNs, g).find("<parameters><AuthenticationToken></AuthenticationToken><MaxResults>0</MaxResults>"
                                     "<SearchType>Default</SearchType><SortForDisplay>false</SortForDisplay></parameters>"),
            std::string::npos);
  // The route request: two markers, the date-time nil, Arrival, nothing else optional.
  TDienstInstellingen d;
  // Both characters need escaping in XML, so the token has to come out as t&lt;&amp; in the
  // request.
  d.Token = "t<&";
  // The fractions check that coordinates are rounded, not cut off: 155000.4 becomes 155000 and
  // 463000.6 becomes 463001.
  const PlanParams p = TweePuntVerzoek(d, 155000.4, 463000.6, 156000, 464000, PlanMode::Fast, Modality::Car);
  EXPECT_EQ(SoapVerzoek(kNs, p),
            kKop + "<Plan xmlns=\"" + kNs + "\"><parameters><AuthenticationToken>t&lt;&amp;</AuthenticationToken>"
                   "<Points><Marker><Coordinate><X>155000</X><Y>463001</Y></Coordinate></Marker>"
                   "<Marker><Coordinate><X>156000</X><Y>464000</Y></Coordinate></Marker></Points>"
                   "<DateTime xsi:nil=\"true\"/><DateTimeType>Arrival</DateTimeType><Modality>Car</Modality>"
                   "<PlanMode>Fast</PlanMode><OptimalMixFactor>0</OptimalMixFactor><Heading>0</Heading>"
                   "</parameters></Plan>" + kStaart);
  // A derived type names itself; the declared one does not.
  PlanParams b;
  Marker over;
  over.Kind = Marker::Soort::OverMarker;
  over.Radius = 25;
  // The first marker is written with its type and its radius. The default one has neither, which
  // shows that Kind decides whether an xsi:type is written, and it still appears as an element so
  // that the list keeps its length.
  b.Barriers = std::vector<Marker>{over, Marker{}};
  EXPECT_NE(SoapVerzoek(kNs, b).find("<Barriers><Marker xsi:type=\"tns:OverMarker\"><Radius>25</Radius></Marker><Marker>"
                                     "</Marker></Barriers>"),
            std::string::npos);
  EXPECT_EQ(SoapServiceInformationVerzoek(kNs), kKop + "<GetServiceInformation xmlns=\"" + kNs + "\"/>" + kStaart);
}

TEST(KaartSoap, AnswersAreReadWithTheirDerivedTypes) {
  // A one-byte image, and a result without its element is no result.
  auto m = LeesMapResult(Antwoord("GetMap", "<GetMapResult><Image>QQ==</Image><Scale>2.5</Scale></GetMapResult>"));
  // An assertion that ends the test, because the lines below dereference both the result and its
  // image.
  ASSERT_TRUE(m && m->Image);
  // The four characters QQ== hold one byte, 0x41, which is the letter A.
  EXPECT_EQ(*m->Image, "A");
  EXPECT_FALSE(m->Boundary_);
  EXPECT_DOUBLE_EQ(m->Scale, 2.5);
  // A response without the result element is not an error: the reader returns an empty optional
  // and does not throw. Callers therefore have to test the result before using it.
  EXPECT_FALSE(LeesMapResult(Antwoord("GetMap", "")));
  // Directions of the three kinds, by xsi:type with any prefix.
  auto r = LeesPlanResult(Antwoord(
      "Plan",
      "<PlanResult xmlns:q=\"" + kNs + "\"><Distance>1234.5</Distance><Time>98</Time>"
      "<Geometry><Coordinate><X>1</X><Y>2</Y></Coordinate><Coordinate><X>3</X><Y>4</Y></Coordinate></Geometry>"
      "<Directions><Direction><Distance>1</Distance><Time>0</Time><Type>Route</Type></Direction>"
      "<Direction xsi:type=\"q:RouteDirection\"><AdviceCode>BearLeft</AdviceCode><RoadNumbers><string>A12</string>"
      "</RoadNumbers><Distance>2</Distance><Time>0</Time><Type>Route</Type></Direction>"
      "<Direction xsi:type=\"RestrictionDirection\"><Index>7</Index><Distance>3</Distance><Time>0</Time>"
      "<Type>Route</Type></Direction></Directions>"
      "<Chains><RouteChain><Id>6f9619ff-8b86-d011-b42d-00c04fc964ff</Id><IsReversed>true</IsReversed>"
      "<Address xsi:nil=\"true\"/><Length>10</Length><Time>1</Time></RouteChain></Chains></PlanResult>"));
  ASSERT_TRUE(r && r->Directions && r->Geometry && r->Chains);
  EXPECT_DOUBLE_EQ(r->Distance, 1234.5);
  ASSERT_EQ(r->Geometry->size(), 2u);
  EXPECT_DOUBLE_EQ(r->Geometry->back().Y, 4);
  const auto& ds = *r->Directions;
  ASSERT_EQ(ds.size(), 3u);
  // No xsi:type was given, so the element is read as the declared base type.
  EXPECT_EQ(ds[0].Kind, Direction::Soort::Direction);
  // The prefix q is bound to the service namespace on PlanResult, and the third direction carries
  // no prefix at all. Both must lead to the derived type, so the reader cannot depend on the
  // literal prefix tns.
  EXPECT_EQ(ds[1].Kind, Direction::Soort::RouteDirection);
  EXPECT_EQ(ds[1].AdviceCode_, AdviceCode::BearLeft);
  EXPECT_EQ(ds[1].RoadNumbers, std::vector<std::string>{"A12"});
  EXPECT_EQ(ds[2].Kind, Direction::Soort::RestrictionDirection);
  EXPECT_EQ(ds[2].Index, 7);
  // Here the kind follows from the element name RouteChain, as there is no xsi:type on it. The nil
  // Address beside it must not stop the rest of the chain from being read.
  EXPECT_EQ(r->Chains->front().Kind, Chain::Soort::RouteChain);
  EXPECT_TRUE(r->Chains->front().IsReversed);
  // The matches of a look-up, and the service information with a derived definition.
  auto g = LeesGeocodeResult(Antwoord(
      "Geocode", "<GeocodeResult><Locations><MatchedLocation><Address><City>Utrecht</City><Street>Kerkstraat</Street>"
                 "</Address><Coordinate><X>136000.4</X><Y>455000</Y></Coordinate><Score>90</Score></MatchedLocation>"
                 "</Locations></GeocodeResult>"));
  ASSERT_TRUE(g && g->Locations && g->Locations->size() == 1);
  EXPECT_EQ(g->Locations->front().Kind, Location::Soort::MatchedLocation);
  EXPECT_EQ(g->Locations->front().Score, 90);
  EXPECT_EQ(g->Locations->front().Address_->City, "Utrecht");
  // The answer holds no postcode element, and that must stay distinguishable from a postcode that
  // is present but empty.
  EXPECT_FALSE(g->Locations->front().Address_->Postcode);
  auto s = LeesServiceInfo(Antwoord(
      "GetServiceInformation",
      "<GetServiceInformationResult><Name>Route</Name><Service xsi:type=\"tns:RoutingDefinition\" xmlns:tns=\"" + kNs +
          "\"><Version>6</Version><Modalities><Modality>Car</Modality><Modality>Truck</Modality></Modalities>"
          "<PlanMode>Optimal</PlanMode></Service></GetServiceInformationResult>"));
  ASSERT_TRUE(s && s->Service);
  // The element is called Service, so only its xsi:type tells which definition it holds and which
  // fields may follow.
  EXPECT_EQ(s->Service->Kind, Definition::Soort::RoutingDefinition);
  EXPECT_EQ(s->Service->PlanMode_, PlanMode::Optimal);
  EXPECT_EQ(s->Service->Modalities, (std::vector<Modality>{Modality::Car, Modality::Truck}));
}

TEST(KaartSoap, FaultsAndUnreadableAnswersThrowWithAMessage) {
  // An answer and a fragment that the message of the exception must contain. Matching a fragment
  // leaves the rest of the wording free.
  struct Geval {
    std::string xml, melding;
  };
  // Entity b stands for six times the eight letters of a, 48 letters in all. The expected message
  // names the document type declaration, so the refusal has to be about the declaration and not
  // about a Distance that is no number.
  const std::string bom =
      "<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY a \"aaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;\">]>"
      "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><PlanResponse><PlanResult>"
      "<Distance>&b;</Distance></PlanResult></PlanResponse></soap:Body></soap:Envelope>";
  // Every case goes through the plan reader, which is why a well-formed Geocode answer counts as
  // an unexpected element. The comma in 12,5 is refused because the decimal sign is a point
  // whatever the locale, and 1e999 is refused because it lies beyond the range of a double. The
  // answer that never closes PlanResult is reported as no SOAP message, just like HTML or empty
  // text.
  for (const Geval& g : {Geval{kFout, "Token onbekend"},
                         Geval{"<html><body>Onderhoud</body></html>", "geen SOAP-bericht"},
                         Geval{"", "geen SOAP-bericht"},
                         Geval{Antwoord("Plan", "<PlanResult><Distance>12,5</Distance></PlanResult>"), "Distance"},
                         Geval{Antwoord("Plan", "<PlanResult><Directions><Direction xsi:type=\"Raar\"/></Directions>"
                                                "</PlanResult>"), "Raar"},
                         Geval{Antwoord("Geocode", "<GeocodeResult/>"), "onverwacht element"},
                         Geval{bom, "documenttypedeclaratie"},
                         Geval{Antwoord("Plan", "<PlanResult><Time>1</Time>"), "geen SOAP-bericht"},
                         // A number that is none would become a course or a length.
                         Geval{Lees(std::string(testpaths::FixturesDir()) + "/hostile/route-not-finite.xml"),
                               "element 'Distance' heeft de waarde 'INF'"},
                         Geval{Antwoord("Plan", "<PlanResult><Time>infinity</Time></PlanResult>"), "'infinity'"},
                         Geval{Antwoord("Plan", "<PlanResult><Geometry><Coordinate><X>1</X><Y>nan</Y></Coordinate>"
                                                "</Geometry></PlanResult>"), "element 'Y' heeft de waarde 'nan'"},
                         Geval{Antwoord("Plan", "<PlanResult><Distance>1e999</Distance></PlanResult>"), "'1e999'"}}) {
    try {
      (void)LeesPlanResult(g.xml);
      // Records the failure without leaving the loop, so the remaining cases still run. An
      // exception of another type is not caught here and fails the test by itself.
      ADD_FAILURE() << "no throw for " << g.xml;
    } catch (const TDienstFout& e) {
      EXPECT_NE(std::string(e.what()).find(g.melding), std::string::npos) << e.what();
    }
  }
  // A foreign character in the place of the second padding sign must be refused, not skipped.
  EXPECT_THROW(VanBase64("QQ=*"), TDienstFout);
  // Lengths 0, 1, 2 and 3 cover the possible paddings: none, two signs, one sign and none again.
  // The last string is built with an explicit length of 5 because it starts with a zero byte,
  // which would otherwise end it at once.
  for (const std::string& b : std::vector<std::string>{"", "A", "AB", "ABC", std::string("\0\xff\x10 z", 5)}) EXPECT_EQ(VanBase64(Base64(b)), b);
}

// Settings for a loopback server. The time limits are short so that the failing cases end quickly,
// and the token is a recognisable word that the tests look for in requests and in error messages.
TDienstInstellingen Instellingen(const std::string& server) {
  TDienstInstellingen d;
  d.Server = server;
  d.Namespace = kNs;
  d.Token = "geheim1";
  d.VerbindMs = 1000;
  d.TotaalMs = 400;
  return d;
}

TEST(KaartDiensten, EachServiceIsAskedAtItsPathWithItsAction) {
  // The handler tells the services apart by the path in the request text. Requests that match
  // neither path below are answered as map requests.
  TLusServer server([](const std::string& v) {
    if (v.find("/geocoding.asmx") != std::string::npos)
      return TLusServer::Http(200, "text/xml", Antwoord("Geocode", "<GeocodeResult><Locations/></GeocodeResult>"));
    if (v.find("/routing.asmx") != std::string::npos) {
      // Plan and GetServiceInformation share the routing path, so the body or action has to decide
      // between them.
      if (v.find("GetServiceInformation") != std::string::npos)
        return TLusServer::Http(200, "text/xml", Antwoord("GetServiceInformation", ""));
      return TLusServer::Http(200, "text/xml", Antwoord("Plan", "<PlanResult><Distance>5</Distance><Time>6</Time></PlanResult>"));
    }
    return TLusServer::Http(200, "text/xml", Antwoord("GetMap", "<GetMapResult><Image>iVBO</Image></GetMapResult>"));
  });
  const TDienstInstellingen d = Instellingen(server.Adres);
  auto kaart = OpenMappingService(d);
  ASSERT_TRUE(kaart);
  // iVBO decodes to the bytes 0x89, P and N. The first is not ASCII, so this also shows that the
  // image comes through as raw bytes.
  EXPECT_EQ(kaart->GetMap(MapParams{})->Image, std::string("\x89PN", 3));
  auto zoek = OpenGeocodingService(d);
  EXPECT_TRUE(zoek->Geocode(GeocodeParams{})->Locations->empty());
  auto route = OpenRoutingService(d);
  EXPECT_DOUBLE_EQ(route->Plan(TweePuntVerzoek(d, 1, 2, 3, 4, PlanMode::Fast, Modality::Car))->Time, 6);
  // The empty response travels through the proxy as an empty optional, the same rule the reader
  // follows.
  EXPECT_FALSE(route->GetServiceInformation());
  const auto verzoeken = server.Verzoeken();
  // One request for each call, in the order of the calls: map at 0, geocode at 1, plan at 2,
  // service information at 3. The indexes below depend on that order.
  ASSERT_EQ(verzoeken.size(), 4u);
  EXPECT_NE(verzoeken[0].find("POST /6/nl-jacana/mapping.asmx"), std::string::npos);
  EXPECT_NE(verzoeken[0].find("SOAPAction: \"" + kNs + "/GetMap\""), std::string::npos);
  EXPECT_NE(verzoeken[2].find("SOAPAction: \"" + kNs + "/Plan\""), std::string::npos);
  EXPECT_NE(verzoeken[2].find("<AuthenticationToken>geheim1</AuthenticationToken>"), std::string::npos);
  EXPECT_NE(verzoeken[3].find("<GetServiceInformation xmlns=\"" + kNs + "\"/>"), std::string::npos);
  // An address that is no web address gives no proxy.
  EXPECT_FALSE(OpenRoutingService(d, "file:///etc/passwd"));
}

TEST(KaartDiensten, FailuresOfTheServerAreSaidAndNeverHang) {
  struct Geval {
    std::string antwoord, melding;
  };
  // Four ways to fail, each with its own message: an error status with a readable fault, an error
  // status without one, a success status with a body that is not SOAP, and an empty reply from the
  // handler.
  for (const Geval& g : {Geval{TLusServer::Http(500, "text/xml", kFout), "meldt een fout: Token onbekend"},
                         Geval{TLusServer::Http(500, "text/plain", "kapot"), "HTTP-status 500"},
                         Geval{TLusServer::Http(200, "text/html", "<html>inloggen</html>"), "Onleesbaar"},
                         Geval{"", "Geen verbinding"}}) {
    // A fresh server for each case, living inside the loop body, so the reference to g in the
    // handler stays valid for as long as the server runs.
    TLusServer server([&](const std::string&) { return g.antwoord; });
    auto route = OpenRoutingService(Instellingen(server.Adres));
    const auto begin = std::chrono::steady_clock::now();
    try {
      (void)route->Plan(PlanParams{});
      ADD_FAILURE() << g.melding;
    } catch (const TDienstFout& e) {
      EXPECT_NE(std::string(e.what()).find(g.melding), std::string::npos) << e.what();
      // Messages can reach the user, so the token from the settings must not turn up in them.
      EXPECT_EQ(std::string(e.what()).find("geheim1"), std::string::npos);
    }
    // Far above the 400 ms total limit in the settings, to leave room for a slow machine while
    // still catching a call that hangs.
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(5));
  }
  // A port nobody listens on.
  uint16_t poort;
  {
    // This server exists only to obtain a port number. It is destroyed at the end of the block,
    // before the port is used.
    TLusServer weg([](const std::string&) { return std::string(); });
    poort = weg.Poort;
  }
  auto route = OpenRoutingService(Instellingen("http://127.0.0.1:" + std::to_string(poort)));
  // A more specific type than the general service error, so that a caller can tell an unreachable
  // server from one that answered badly.
  EXPECT_THROW((void)route->Plan(PlanParams{}), TDienstOnbereikbaar);
  // The settings: placeholders until set, and the proxy only when asked for.
  TRZOptions o;
  // The .invalid domain is reserved and does not resolve, so default settings cannot reach a real
  // server by accident.
  EXPECT_NE(DienstInstellingen(o).Server.find(".invalid"), std::string::npos);
  o.VazevUseProxy = true;
  o.VazevProxy = "proxy:8080";
  EXPECT_EQ(MaakTransport(DienstInstellingen(o))->Proxy, "proxy:8080");
  // The second argument switches the proxy off even though the options ask for it.
  EXPECT_EQ(MaakTransport(DienstInstellingen(o), false)->Proxy, "");
}

TEST(KaartDiensten, TheWorkerHandsOutcomesBackAndClosesWithoutWaitingLong) {
  TLusServer stil([](const std::string&) { return std::string(); });
  const auto begin = std::chrono::steady_clock::now();
  {
    // The worker lives in its own block so that its destructor runs before the elapsed time is
    // measured. The server and the variables its jobs refer to must outlive it.
    TDienstWerker w;
    std::thread::id hier = std::this_thread::get_id(), daar;
    // A job runs on the worker's thread and returns a follow-up, which is handed back to the
    // caller. The worker does not run it itself.
    w.Zet([&](const std::atomic<bool>&) -> TDienstWerker::TVervolg {
      daar = std::this_thread::get_id();
      return [] {};
    });
    // The wait has to succeed before daar is read, since the other thread writes it.
    ASSERT_TRUE(w.WachtTot(2000));
    EXPECT_NE(daar, hier);
    // Fetching also empties the worker: after this one follow-up it reports that it is done.
    EXPECT_EQ(w.Haal().size(), 1u);
    EXPECT_TRUE(w.Klaar());
    // A call to a silent server, long time-out: closing breaks it off.
    w.Zet([&](const std::atomic<bool>& af) -> TDienstWerker::TVervolg {
      TDienstInstellingen d = Instellingen(stil.Adres);
      // One minute is well over the ten seconds allowed below, so a worker that waited for the
      // time-out on closing would fail the test.
      d.TotaalMs = 60000;
      auto t = MaakTransport(d);
      // The link between closing and the running call: the transport watches the flag that the
      // worker passes to its job. Without it only the time-out would end the call.
      t->Afbreken = &af;
      try {
        (void)OpenRoutingService(d, {}, t)->Plan(PlanParams{});
      } catch (const TDienstFout&) {
      }
      // An empty follow-up, as there is nothing to hand back after a call that was broken off.
      return nullptr;
    });
    // Gives the worker time to get into the call. Without the pause the block could end before the
    // job had started, and breaking off a running call would go untested.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(10));
}

TEST(KaartRoute, LengthBetweenTwoNodes) {
  TLusServer server([](const std::string& v) {
    // Only a request for a pedestrian route gets the second geometry point, so the reply shows
    // which kind of request BerekenRoute made.
    const bool trace = v.find("Pedestrian") != std::string::npos;
    return TLusServer::Http(
        200, "text/xml",
        Antwoord("Plan", std::string("<PlanResult><Distance>100</Distance><Time>30</Time><Geometry>") +
                             "<Coordinate><X>155000</X><Y>463000</Y></Coordinate>" +
                             (trace ? "<Coordinate><X>155100</X><Y>463040</Y></Coordinate>" : "") +
                             "</Geometry></PlanResult>"));
  });
  const TDienstInstellingen d = Instellingen(server.Adres);
  TKnooppunt a, b;
  a.GX = 155000.2, a.GY = 463000.3;  // rounds onto the route's first point
  b.GX = 155100, b.GY = 463010;
  double afstand = 0, tijd = 0;
  ASSERT_TRUE(BerekenRoute(d, a, b, false, afstand, tijd));
  EXPECT_DOUBLE_EQ(afstand, 100);
  EXPECT_DOUBLE_EQ(tijd, 30);
  // The same nodes with the flag set: the route ends at (155100, 463040) and b lies at (155100,
  // 463010), so the gap of 30 is added to the 100 of the service.
  ASSERT_TRUE(BerekenRoute(d, a, b, true, afstand, tijd));
  EXPECT_DOUBLE_EQ(afstand, 130);  // 0 at a's end, 30 at b's
  const auto verzoeken = server.Verzoeken();
  // One request per calculation. The flag changes the modality and the plan mode, not the number
  // of calls.
  ASSERT_EQ(verzoeken.size(), 2u);
  EXPECT_NE(verzoeken[0].find("<PlanMode>Fast</PlanMode>"), std::string::npos);
  EXPECT_NE(verzoeken[1].find("<Modality>Pedestrian</Modality><PlanMode>Optimal</PlanMode>"), std::string::npos);
  // A node in WGS84 gives false without asking.
  b.GX = 5.1, b.GY = 52.1;
  EXPECT_FALSE(BerekenRoute(d, a, b, false, afstand, tijd));
  EXPECT_EQ(server.Verzoeken().size(), 2u);
  // No service: false with the reason.
  std::string fout;
  // Back to national grid values. With the WGS84 values still in place the call would return false
  // before asking, and the reason below would not be about the connection.
  b.GX = 155100, b.GY = 463010;
  EXPECT_FALSE(BerekenRoute(Instellingen("http://127.0.0.1:1"), a, b, false, afstand, tijd, &fout));
  EXPECT_NE(fout.find("Geen verbinding"), std::string::npos);
}

}  // namespace
}  // namespace kaartdiensten_test
}  // namespace wexa

namespace wexa {
namespace kaartdiensten_test {
namespace {

using namespace kaartdienst;

// Builds a matched location in which an empty argument leaves its field unset, not set to an empty
// text. The municipality is the same for every match and shows up in the labels of the pick list.
Location Match(const char* stad, const char* straat, const char* nr, const char* postcode, double x, double y) {
  Location m;
  m.Kind = Location::Soort::MatchedLocation;
  Address& a = m.Address_.emplace();
  if (*stad) a.City = stad;
  if (*straat) a.Street = straat;
  if (*nr) a.HouseNumber = nr;
  if (*postcode) a.Postcode = postcode;
  a.Municipality = "Gem";
  m.Coordinate_ = Coordinate{x, y};
  return m;
}

TEST(KaartZoeken, RequestsLabelsAndTheCoordinateField) {
  // Without a postcode only what was filled in goes out; with one, postcode and number.
  GeocodeParams p = GeocodeVerzoek("tok", "NL", "", "Utrecht", "", "", "");
  EXPECT_EQ(p.MaxResults, 25);
  // Without a postcode the search may return up to 25 addresses to choose from, while a postcode
  // limits it to one.
  EXPECT_EQ(p.SearchType_, SearchType::OnlyAddresses);
  EXPECT_FALSE(p.Location_->Text);
  EXPECT_EQ(p.Location_->Address_->City, "Utrecht");
  EXPECT_FALSE(p.Location_->Address_->Street);
  EXPECT_EQ(p.Location_->Address_->CountryIsoCode, "NL");
  p = GeocodeVerzoek("tok", "NL", "kerk", "Utrecht", "Dorpsstraat", "", "3511AA");
  EXPECT_EQ(p.MaxResults, 1);
  EXPECT_EQ(p.Location_->Address_->HouseNumber, "");  // sent, even empty
  // Once a postcode is given, the city, street and free text are dropped although all three were
  // filled in.
  EXPECT_FALSE(p.Location_->Address_->City);
  EXPECT_FALSE(p.Location_->Text);
  // One match with the text expected from each of the three label functions, which differ in how
  // they treat missing parts. With only a street, the first keeps the comma before the missing
  // city, the second leaves it out, and the third keeps every separator.
  struct Geval {
    Location m;
    const char *enkel, *gekozen, *postcode;
  };
  for (const Geval& g : {Geval{Match("Utrecht", "Kerkstraat", "12", "3511AA", 0, 0), "Kerkstraat 12, 3511AA, Utrecht",
                               "Kerkstraat 12, 3511AA, Utrecht", "Kerkstraat 12, 3511AA, Utrecht"},
                         Geval{Match("", "Kerkstraat", "", "", 0, 0), "Kerkstraat, ", "Kerkstraat", "Kerkstraat , , "},
                         Geval{Match("", "", "", "", 0, 0), "", "", " , , "}}) {
    EXPECT_EQ(EnkeleMatchLabel(g.m), g.enkel);
    EXPECT_EQ(GekozenMatchLabel(g.m), g.gekozen);
    EXPECT_EQ(PostcodeMatchLabel(g.m), g.postcode);
  }
  struct XY {
    const char* tekst;
    double x, y;
  };
  // One number serves for both coordinates, a decimal comma is accepted, and with more than two
  // parts the first and the last count: 1;2;3 gives 1 and 3. A part that is empty or unreadable
  // becomes 0.
  for (const XY& g : {XY{"155000 ; 463000", 155000, 463000}, XY{"5,25", 5.25, 5.25}, XY{"1;2;3", 1, 3},
                      XY{"", 0, 0}, XY{"abc;7.5", 0, 7.5}, XY{";", 0, 0}}) {
    // No case expects -1, so an output that the function leaves unwritten is noticed.
    double x = -1, y = -1;
    LeesZoekXY(g.tekst, x, y);
    EXPECT_DOUBLE_EQ(x, g.x) << g.tekst;
    EXPECT_DOUBLE_EQ(y, g.y) << g.tekst;
  }
}

TEST(KaartZoeken, WhatTheLookUpFoundIsShownOrSaid) {
  TRZOptions opties;
  opties.CoordSysteem = 0;
  TKaartVenster kaart(opties);
  ZetTegelSchema(kaart.Beeld, 0);
  SetMapBounds(kaart.Beeld, opties.MinLat, opties.MaxLat, opties.MinLon, opties.MaxLon);
  kaart.FormShow(800, 600);
  // Answers are queued before the dialogs come up, and Asked records what was put to the user. The
  // scope object makes this the active user interface until the test ends.
  TScriptedUserInterface ui;
  TUserInterfaceScope scope(ui);
  // A reference into the window's own records, so the counts below follow what later calls add and
  // wipe.
  const auto& pins = kaart.SceneRecords.PushPins;
  // Nothing, a failure, and a match without a coordinate: said, no marker.
  for (int i = 0; i < 3; ++i) ui.AnswerMessage(mrOk);
  ToonGeocodeAntwoord(kaart, true, GeocodeResult{}, "");
  ToonGeocodeAntwoord(kaart, false, std::nullopt, "Geen verbinding met de kaartdienst: time-out");
  // Match always fills in a coordinate, so it is removed here to get a result that was found but
  // cannot be placed on the map.
  Location zonder = Match("Utrecht", "", "", "", 0, 0);
  zonder.Coordinate_.reset();
  ToonGeocodeAntwoord(kaart, false, GeocodeResult{std::vector<Location>{zonder}}, "");
  ASSERT_EQ(ui.Asked.size(), 3u);
  EXPECT_EQ(ui.Asked[0].Text, "Niets gevonden.");
  EXPECT_EQ(ui.Asked[1].Text, "Er is een fout opgetreden bij het zoeken: Geen verbinding met de kaartdienst: time-out");
  EXPECT_EQ(ui.Asked[2].Text, "Niets gevonden.");
  EXPECT_EQ(pins.Count, 0);
  // One match: marked at the rounded point, the view around it.
  ToonGeocodeAntwoord(kaart, false,
                      GeocodeResult{std::vector<Location>{Match("Utrecht", "Kerkstraat", "1", "", 155000.4, 463000.6)}}, "");
  ASSERT_EQ(pins.Count, 1);
  EXPECT_EQ(pins[0].Naam, "Kerkstraat 1, Utrecht");
  // 155000.4 rounds down and 463000.6 rounds up to 463001. Whole numbers of this size fit exactly
  // in a float.
  EXPECT_FLOAT_EQ(pins[0].x, 155000.0f);
  EXPECT_FLOAT_EQ(pins[0].y, 463001.0f);
  EXPECT_EQ(pins[0].color, 0xFFFF00FFu);
  double x, y;
  // (400, 300) is the middle of the 800 by 600 window, so it should map back to about the marker's
  // position.
  ScreenToMap(kaart.Beeld, x, y, 400, 300);
  EXPECT_NEAR(x, 155000, 60);
  EXPECT_NEAR(y, 463001, 60);
  // Several: picked from the list; a cancelled pick adds nothing.
  const GeocodeResult twee{std::vector<Location>{Match("Zeist", "Laan", "", "", 140000, 450000),
                                                 Match("Bunnik", "Weg", "", "", 141000, 451000)}};
  ui.AnswerPick(false);
  ToonGeocodeAntwoord(kaart, false, twee, "");
  EXPECT_EQ(pins.Count, 1);
  EXPECT_EQ(ui.Asked.back().Items, (std::vector<std::string>{"Zeist | Gem | Laan", "Bunnik | Gem | Weg"}));
  // The index counts from zero, so this picks the second match, Bunnik.
  ui.AnswerPick(true, {1});
  ToonGeocodeAntwoord(kaart, false, twee, "");
  ASSERT_EQ(pins.Count, 2);
  EXPECT_EQ(pins[1].Naam, "Weg, Bunnik");
  // A point typed in: national grid, then WGS84; the wipe removes every marker.
  TDienstWerker werker;
  TZoekVelden z;
  z.X = 155000.2, z.Y = 463000.7;
  ZoekLocatie(kaart, werker, z);
  // The third marker, after the two from the look-ups above. Its name is made from the rounded
  // coordinates.
  EXPECT_EQ(pins[2].Naam, "X:155000, Y:463001");
  EXPECT_TRUE(kaart.Acties["ZoekClearActn"].Enabled);
  ZoekWissen(kaart);
  EXPECT_EQ(pins.Count, 0);
  EXPECT_FALSE(kaart.Acties["ZoekClearActn"].Enabled);
  EXPECT_TRUE(werker.Klaar());  // no look-up was asked
}

TEST(KaartZoeken, AFailedLookUpIsSaidInOneDutchSentence) {
  TRZOptions opties;
  opties.CoordSysteem = 0;
  opties.DienstNamespace = kNs;
  opties.DienstToken = "abc";
  TKaartVenster kaart(opties);
  ZetTegelSchema(kaart.Beeld, 0);
  kaart.FormShow(800, 600);
  TScriptedUserInterface ui;
  TUserInterfaceScope scope(ui);
  uint16_t poort;  // a port nobody listens on
  {
    TLusServer weg([](const std::string&) { return std::string(); });
    poort = weg.Poort;
  }
  struct Geval {
    std::string server, melding;
  };
  for (const Geval& g :
       {Geval{"https://kaartdiensten.invalid",
              "Er is een fout opgetreden bij het zoeken: de zoekdienst is niet ingesteld (Routara.ini, sectie Overig: "
              "DienstServer en DienstToken)."},
        Geval{"http://127.0.0.1:" + std::to_string(poort),
              "Er is een fout opgetreden bij het zoeken: de zoekdienst is niet bereikbaar (geen verbinding met de "
              "server)."}}) {
    // The window was built on this options object before the server was filled in. The second case
    // only gives its message if the look-up sees the changed value.
    opties.DienstServer = g.server;
    // Clears the previous case's dialog, so the count of one below belongs to this case alone.
    ui.Asked.clear();
    ui.AnswerMessage(mrOk);
    TDienstWerker werker;
    // This only hands the look-up to the worker. The message appears when the follow-up is run on
    // the test's own thread, so both the wait and the loop below are needed before Asked is
    // checked.
    GeocodeAndShow(kaart, werker, "NL", "Kerkpad 3", "", "", "", "");
    ASSERT_TRUE(werker.WachtTot(5000));
    for (auto& vervolg : werker.Haal()) vervolg();
    ASSERT_EQ(ui.Asked.size(), 1u) << g.server;
    // The whole sentence is compared, so technical detail from the transport, such as an address
    // or a port, would fail the test.
    EXPECT_EQ(ui.Asked[0].Text, g.melding);
    EXPECT_EQ(kaart.SceneRecords.PushPins.Count, 0);
  }
}

}  // namespace
}  // namespace kaartdiensten_test
}  // namespace wexa
