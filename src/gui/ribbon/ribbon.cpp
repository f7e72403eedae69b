/*
 * Draws the icons of the commands and builds the ribbon: an application menu, a quick-access bar
 * and a row of tabs whose pages hold groups of buttons. What goes where comes from a TRibbonBron,
 * a set of functions and a layout that the constructor walks once to make each widget. After that
 * Toepassen is the way in for new state: it fills galleries, sets toggles, measures the buttons,
 * folds groups to the width and rebuilds the visible tabs. The maps knoppen_, elementKnoppen_,
 * elementMenus_ and knopMenus_, filled during construction, let these later passes find the
 * widgets again. User actions go out as signals, and vullen_ holds back the toggle signals while
 * the state is being written.
 */
#include "gui/ribbon/ribbon.h"

#include <QtGui/QPainter>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtGui/QAction>
#include <QtGui/QActionGroup>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidgetAction>
#include <QtSvg/QSvgRenderer>

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "core/windows/main/actiecatalogus.h"
#include "core/windows/main/ribboncommandos.h"
#include "gui/qtekst.h"
#include "gui/ribbon/objecticonen.h"

// The resources of a static library are registered by a call from the code that uses them.
static void LaadIcoonBronnen() {
  // A local static runs its initialiser at the first call only, so later calls cost nothing. The
  // function stands outside the namespace because Q_INIT_RESOURCE cannot be used inside one.
  static const bool geladen = [] {
    Q_INIT_RESOURCE(iconen);
    return true;
  }();
  (void)geladen;
}

namespace wexa {

namespace {

// One colour per action category, as 0xRRGGBB. RibbonIcoon clamps its index to 0..11, so a change
// in the number of entries must be carried over to that clamp.
constexpr QRgb kCategorieKleuren[] = {0x3A6EA5, 0x4E9A06, 0xC17D11, 0x75507B, 0x2E8B8B, 0xCC0000,
                                      0x8F5902, 0x555753, 0x204A87, 0x5C3566, 0x3465A4, 0x888A85};

// Defined by exclusion: an element added to the enumeration counts as a gallery, and so gets a
// drop-down menu, unless it is named here.
bool IsGalerij(TRibbonElement e) {
  return e != TRibbonElement::ModeEdit && e != TRibbonElement::ModeResultQAT && e != TRibbonElement::ViewTijd &&
         e != TRibbonElement::ChildWindows && e != TRibbonElement::Recent;
}

bool IsToggle(TRibbonElement e) { return e == TRibbonElement::ModeEdit || e == TRibbonElement::ModeResultQAT; }

// The colour has red in its low byte, the reverse of QRgb: 0x0000FF gives red and 0xFF0000 gives
// blue, which is why the channels are taken apart by hand.
QIcon KleurVlak(uint32_t bbggrr) {
  QPixmap p(16, 16);
  p.fill(QColor(static_cast<int>(bbggrr & 0xFF), static_cast<int>((bbggrr >> 8) & 0xFF),
                static_cast<int>((bbggrr >> 16) & 0xFF)));
  QPainter g(&p);
  g.setPen(Qt::darkGray);
  // With a pen of one pixel drawRect covers one pixel more than the width it is given, so 15 puts
  // the border on the outer pixels 0 and 15 of the 16.
  g.drawRect(0, 0, 15, 15);
  return QIcon(p);
}

// The caption of a command as the ribbon shows it: the action's own, or the table's.
QString CommandoCaption(const TRibbonCommando& c) {
  // An action's caption lives in the catalogue under the name in Doel; a name the catalogue does
  // not have gives an empty caption instead of an index of -1.
  if (c.Soort == TRibbonCommandoSoort::Actie) {
    const int i = ActieIndex(c.Doel);
    return i >= 0 ? QT(ActieCatalogus()[static_cast<size_t>(i)].Caption) : QString();
  }
  return QT(c.Caption);
}

}  // namespace

// Draws a rounded square in the category's colour with at most two initials in white. The caption
// is cut at white space, hyphens, slashes and parentheses, so "Load-flow (AC)" gives the words
// Load, flow and AC, and the icon reads "LF".
QIcon RibbonIcoon(const QString& caption, int categorie) {
  QPixmap p(32, 32);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  // A category outside the table takes the nearest end of it: -1 uses colour 0 and 15 uses colour
  // 11.
  const QColor kleur(kCategorieKleuren[static_cast<size_t>(std::clamp(categorie, 0, 11))]);
  g.setBrush(kleur);
  g.setPen(kleur.darker(140));
  g.drawRoundedRect(QRectF(2.5, 2.5, 27, 27), 6, 6);
  QString letters;
  for (const QString& woord : caption.split(QRegularExpression("[\\s\\-/()]+"), Qt::SkipEmptyParts)) {
    if (letters.size() >= 2) break;
    letters += woord.front();
  }
  // A caption made of separators alone leaves no words, so its first character is used as it is.
  // An empty caption leaves the square without letters.
  if (letters.isEmpty()) letters = caption.left(1);
  QFont f("Liberation Sans");
  // Two letters need the smaller size to stay within the 32 pixels. The size is in pixels, not
  // points, so the icon does not change with the screen's resolution.
  f.setPixelSize(letters.size() > 1 ? 13 : 16);
  f.setBold(true);
  g.setFont(f);
  g.setPen(Qt::white);
  g.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, letters.toUpper());
  return QIcon(p);
}

// Maps an action's name to a name from the freedesktop icon naming scheme, or to an empty view
// when the table has none. The views point to string literals, so a caller may keep the result.
std::string_view StandaardIcoonNaam(std::string_view actie) {
  // Actions whose meaning a standard icon carries; the network's own objects (a text
  // among them) and calculations have icons of their own.
  static constexpr std::pair<std::string_view, std::string_view> Tabel[] = {
      {"FileNewActn", "document-new"},
      {"FileOpen", "document-open"},
      {"FileSaveActn", "document-save"},
      {"FileSaveAsActn", "document-save-as"},
      {"FileCloseActn", "window-close"},
      {"FileExit", "application-exit"},
      {"FileEigenschappenAction", "document-properties"},
      {"FileVerzendenAction", "mail-send"},
      {"FilePublicerenAction", "network-transmit"},
      {"FileInfoAction", "dialog-information"},
      {"FileCommentaarAction", "accessories-text-editor"},
      {"FileHyperlinksAction", "insert-link"},
      {"FilePrintSetup", "document-page-setup"},
      {"PrintDlg", "document-print"},
      {"PrintPreviewDlg", "document-print-preview"},
      {"PrintScreenDlg", "printer-printing"},
      {"EditUndo", "edit-undo"},
      {"EditRedo", "edit-redo"},
      {"EditCut", "edit-cut"},
      {"EditCopy", "edit-copy"},
      {"EditPaste", "edit-paste"},
      {"EditDelete", "edit-delete"},
      {"DeleteActn", "edit-delete"},
      {"EditParametersAction", "document-properties"},
      {"SelecteerAllesAction", "edit-select-all"},
      {"SelecteerZoekendAction", "edit-find"},
      {"SelecteerVorigAction", "go-previous"},
      {"InzoomenAction", "zoom-in"},
      {"UitzoomenAction", "zoom-out"},
      {"ZoomNetwerkAction", "zoom-fit-best"},
      {"ViewtijdVorigeAction", "go-previous"},
      {"ViewtijdVolgendeAction", "go-next"},
      {"OptiesAction", "preferences-system"},
      {"HelpAction", "help-contents"},
      {"InfoAction", "help-about"},
      {"WindowCascade", "window-new"},
      // The map window's.
      {"ZoomInActn", "zoom-in"},
      {"ZoomOutActn", "zoom-out"},
      {"ZoomNetwerkActn", "zoom-fit-best"},
      {"ZoomSelectedActn", "zoom-original"},
      {"UndoActn", "edit-undo"},
      {"RedoActn", "edit-redo"},
      {"FileOpen1", "document-open"},
      {"SaveActn", "document-save"},
      {"SaveAsActn", "document-save-as"},
      {"CloseActn", "window-close"},
      {"RZExitActn", "application-exit"},
      {"RZOptiesActn", "preferences-system"},
      {"InfoActn", "help-about"},
      {"HelpActn", "help-contents"},
      {"ZoekenActn", "edit-find"},
      {"ZoekClearActn", "edit-clear"},
      {"ClearMeasuresActn", "edit-clear"},
      {"RedrawMapActn", "view-refresh"},
      {"DefaultActn", "document-revert"},
      {"BeeldOpslaanActn", "camera-photo"},
  };
  // The comparison is exact, case included, and the first match wins. Names that differ only in
  // their ending, such as ZoomNetwerkAction and ZoomNetwerkActn, therefore need a row each.
  for (const auto& [naam, icoon] : Tabel)
    if (naam == actie) return icoon;
  return {};
}

// Gives the base name of an SVG file in the program's own resources, without folder or extension.
// Keys are action names as well as the FCmd names of the ribbon's own buttons, and several keys
// may share one drawing. A name without a row gives an empty view, on which EigenIcoon returns a
// null icon.
std::string_view EigenIcoonNaam(std::string_view naam) {
  // The commands that place no object (calculations, results, views, editing, the file menu):
  // one set of our own in one style.
  static constexpr std::pair<std::string_view, std::string_view> Tabel[] = {
      {"SnelleBerekeningAction", "snel"},
      {"BerekenenWexaLoadflowAction", "loadflow"},
      {"BerekenenLoadflowAction", "loadflow"},
      {"BerekenenNetbelastingAction", "netbelasting"},
      {"BerekenenKortsluitingAction", "kortsluiting"},
      {"BerekenenIEC909Action", "kortsluiting"},
      {"BerekenenAanrakingsveiligheidAction", "aanraking"},
      {"BerekenenSpanningsvastheidAction", "spanningsvastheid"},
      {"BerekenenAllesAction", "gecombineerd"},
      {"BerekenenWexaHarmonischenAction", "harmonischen"},
      {"HarmonischenActn", "harmonischen"},
      {"BerekenenHarmonischeLoadflowAction", "harmonischen"},
      {"BerekenenFlikkerAction", "flikker"},
      {"BerekenenNettoetsAction", "nettoets"},
      {"BerekenenBetrouwbaarheidAction", "betrouwbaarheid"},
      {"BerekenenKnelpuntenAnalyseAction", "knelpunten"},
      {"BerekenenKostenAction", "kosten"},
      {"BerekenenMacroAction", "macro"},
      {"BeveiligingActn", "beveiliging"},
      {"BerekenenStoringSequentieelAction", "storing"},
      {"BerekenenStoringSimulatieAction", "storing"},
      {"BerekenenStoringsAnalyseAction", "storing"},
      {"BerekenenSpanningsdipAnalyseAction", "spanningsvastheid"},
      {"BerekenenNetopeningoptimalisatieAction", "netopening"},
      {"BerekenenPseudomonitorAction", "monitor"},
      {"BerekenenFoutplaatslokalisatieAction", "foutplaats"},
      {"BerekenenTransportanalyseAction", "transport"},
      {"BerekenenDoraZiradezAction", "analyse"},
      {"ResultatenOverzichtAction", "overzicht"},
      {"ResultatenDetailsAction", "details"},
      {"ResultatenGrafiekAction", "grafiek"},
      {"ResultatenGrafiekDetailsAction", "grafiek"},
      {"ResultatenOnthoudenAction", "onthouden"},
      {"ResultatenExporterenAction", "exporteren"},
      {"ResultatenCasusBewarenAction", "casus"},
      {"ResultatenOpslaanAction", "resultaat_opslaan"},
      {"ResultatenOpenenAction", "resultaat_openen"},
      {"BerekenenCasusAction", "casus"},
      {"LViewAction", "geleider_l"},
      {"NViewAction", "geleider_n"},
      {"PEViewAction", "geleider_pe"},
      {"HViewAction", "geleider_h"},
      {"BeeldAanpassenAction", "beeldaanpassen"},
      {"ZoomVensterAction", "zoomvenster"},
      {"ZoomRechthoekAction", "zoomrechthoek"},
      {"ZoomGeselecteerdAction", "zoomselectie"},
      {"ZoomGeselecteerdBladAction", "zoomselectie"},
      {"ZoomGeselecteerdVolgendeBladAction", "zoomselectie"},
      {"ZoomVolgendGeselecteerdBladAction", "zoomselectie"},
      {"WindowTileHorizontal", "onderelkaar"},
      {"WindowTileVertical", "naastelkaar"},
      // Editing and selecting on the sheet, the data items of the network, the file menu.
      {"EditStore", "wegzetten"},
      {"EditRestore", "pakken"},
      {"EditIndividueelAction", "individueel"},
      {"CollectiefActn", "collectief"},
      {"TopologischActn", "topologisch"},
      {"GrafischActn", "grafisch"},
      {"EditSpeciaalActn", "bewerken_extra"},
      {"EditTrendsActn", "trends"},
      {"EditBladAction", "blad"},
      {"NieuwBladAction", "blad"},
      {"EditSelectieAction", "selectie"},
      {"NieuwSelectieAction", "selectie"},
      {"PlaatsenActn", "plaatsen"},
      {"RepresenterenActn", "representeren"},
      {"MemSelectedAddAction", "geheugen_plus"},
      {"MemSelectedSubtractAction", "geheugen_min"},
      {"MemSelectedRecallAction", "geheugen_terug"},
      {"MemSelectedClearAction", "geheugen_wissen"},
      {"EditRailsysteemAction", "railsysteem"},
      {"NieuwRailsysteemAction", "railsysteem"},
      {"EditMutueelAction", "mutueel"},
      {"NieuwMutueelAction", "mutueel"},
      {"NieuwGedragAction", "gedrag"},
      {"NieuwGroeiAction", "groei"},
      {"EditGroeiAction", "groei"},
      {"NieuwPatroonAction", "profiel"},
      {"EditPatroonAction", "profiel"},
      {"FilePDFAction", "pdf"},
      {"FileRapporterenAction", "rapporteren"},
      {"FileVariabelenAction", "variabelen"},
      {"FileControleAction", "controle"},
      {"HomePageAction", "homepage"},
      {"KardonOnlineAction", "online"},
      {"KardonCompanyAction", "bedrijf"},
      {"EditPasteSpecial", "plakken_keuze"},
      {"SelecteerObjectAction", "object"},
      {"SelecteerObjectNietAction", "object_niet"},
      {"SelecteerBijzonderheidAction", "bijzonderheid"},
      {"SelecteerNotitieAction", "notitie"},
      {"SelecteerTypeAction", "type"},
      {"SelecteerGeavanceerdAction", "geavanceerd"},
      {"AangrenzendActn", "aangrenzend"},
      {"SelecterenSpeciaalActn", "selecteer_extra"},
      {"SelecteerEilandAction", "eiland"},
      {"SelecteerMaasAction", "maas"},
      {"SelecteerTraceAction", "trace"},
      {"SelecteerRouteAction", "route"},
      {"SelecteerVoedingsRouteAction", "voedingsroute"},
      {"SelecteerGroepAction", "groep"},
      {"SelecteerInverseAction", "inverse"},
      {"SelecteerRichtingAction", "richting"},
      {"NieuwLegendaAction", "legenda"},
      {"PlaatsLegendaAction", "legenda"},
      // The extras: other networks, data, geography, definitions and the calculators.
      {"NetwerkVergelijkenActn", "vergelijken"},
      {"NetwerkOvernemenActn", "overnemen"},
      {"NetwerkToevoegenActn", "toevoegen_netwerk"},
      {"FileImporterenAction", "importeren"},
      {"FileExporterenAction", "exporteren"},
      {"TypeViewerAction", "typeviewer"},
      {"RoutaraAction", "routara"},
      {"GoogleEarthAction", "globe"},
      {"KaartAction", "kaart"},
      {"GeografieNaarExcelAction", "naar_excel"},
      {"DefineViewsAction", "view"},
      {"DefineReportsAction", "rapporteren"},
      {"DozevuZuvevovoAction", "gereedschap"},
      {"OVAction", "verlichting"},
      {"FaseVolgordeAction", "fasevolgorde"},
      {"KabelBelastbaarheidAction", "kabelbelastbaarheid"},
      {"VlamboogAction", "vlamboog"},
      {"BovengrondseLijnenAction", "mast"},
      {"ZonnepaneelAction", "zonnepaneel"},
      {"ExtraBeveiligingenAction", "beveiliging"},
      {"MacroEditorAction", "editor"},
      // The ribbon's own buttons, by their command field.
      {"FCmdOmtrek", "omtrek"},
      {"FCmdGrootte", "grootte"},
      {"FCmdTekst", "tekst"},
      {"FCmdModeEdit", "modusedit"},
      {"FCmdModeResult", "modusresultaat"},
      {"FCmdModeResultQAT", "modusresultaat"},
      {"FCmdEditModeKleur", "kleur"},
      {"FCmdResultModeKleur", "kleur"},
      {"FCmdEditModeStijl", "stijl"},
      {"FCmdResultModeStijl", "stijl"},
      {"FCmdEditModeSymbool", "symbool"},
      {"FCmdResultModeSymbool", "symbool"},
      {"FCmdView", "view"},
      {"FCmdViewTijd", "tijd"},
      {"FCmdChildWindows", "andernetwerk"},
      {"FCmdDefOptiebestand", "optiesbestand"},
      // The map window's commands.
      {"EditModeActn", "modusedit"},
      {"SelectionOnlyActn", "selectie"},
      {"ActiveTabsheetActn", "blad"},
      {"FilterUnomActn", "spanningsfilter"},
      {"ColorRangeActn", "kleurverloop"},
      {"LFfilterActn", "lffilter"},
      {"PQViewActn", "pq"},
      {"VlakkenActn", "vlakken"},
      {"DrieDgrafiekActn", "staven3d"},
      {"HeatMapActn", "heatmap"},
      {"FotosActn", "luchtfoto"},
      {"PatroonViewActn", "profiel"},
      {"OntladingsViewActn", "ontlading"},
      {"ReturnKardonActn", "schema"},
      {"MeasureModeSelectActn", "meten_selectie"},
      {"MeasureModeDrawActn", "meten"},
      {"KnptRouteActn", "rondgang"},
      {"ABRouteActn", "route"},
  };
  for (const auto& [actie, icoon] : Tabel)
    if (actie == naam) return icoon;
  return {};
}

namespace {

// An icon of the resources drawn at each of the sizes; null when it is not there.
QIcon SvgIcoon(std::string_view bestand, std::initializer_list<int> maten) {
  // The resources must be registered before the renderer opens its path; otherwise the file is not
  // found and the icon comes out null.
  LaadIcoonBronnen();
  // The name is put between the folder and the extension: "loadflow" becomes
  // ":/iconen/loadflow.svg". The view carries its own length, so it need not end in a null
  // character.
  QSvgRenderer svg(QStringLiteral(":/iconen/") + QLatin1String(bestand.data(), static_cast<qsizetype>(bestand.size())) +
                   QStringLiteral(".svg"));
  // A file that is absent or cannot be parsed gives a null icon, which lets ActieIcoon go on to
  // its next source.
  if (!svg.isValid()) return {};
  QIcon icoon;
  // Each size is rendered from the vector drawing itself, so the small icon is not a scaled-down
  // copy of the large one.
  for (int maat : maten) {
    QPixmap p(maat, maat);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    svg.render(&g);
    // The painter has to finish before the pixmap is handed to the icon; a pixmap should not be
    // copied while a painter is still active on it.
    g.end();
    icoon.addPixmap(p);
  }
  return icoon;
}

}  // namespace

// Tests the name first, so that a command without a drawing does not set up a renderer for a file
// that cannot exist.
QIcon EigenIcoon(std::string_view naam) {
  const std::string_view bestand = EigenIcoonNaam(naam);
  return bestand.empty() ? QIcon() : SvgIcoon(bestand, {16, 32});
}

QIcon ProgrammaIcoon() { return SvgIcoon("wexa", {16, 24, 32, 48, 64}); }

// Tries the sources from the most general to the most specific fallback: the desktop theme, the
// placed object's own picture, the program's drawing, and last the square with initials. With
// badge false that last step is left out and the result can be a null icon. The theme is set up
// once, on the first call, so later changes to the environment variable are not seen.
QIcon ActieIcoon(std::string_view actie, const QString& caption, int categorie, bool badge) {
  // A desktop without a theme of its own (or one lacking an icon) falls back to Adwaita,
  // whose full-colour set the program's packages install.
  static const bool thema = [] {
    // The icon folders of the XDG data folders, which a platform without a desktop theme
    // (offscreen, a bare X server) does not search by itself.
    QStringList paden = QIcon::themeSearchPaths();
    // The default holds the two folders the XDG specification prescribes, and it is used only when
    // the variable is not set at all.
    const QString mappen = qEnvironmentVariable("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"));
    for (const QString& map : mappen.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
      const QString pad = map + QStringLiteral("/icons");
      // Folders Qt already searches are not added twice, and paths that are no directory are left
      // out. New folders go to the end, so the existing search order keeps its priority.
      if (!paden.contains(pad) && QFileInfo(pad).isDir()) paden << pad;
    }
    QIcon::setThemeSearchPaths(paden);
    // "hicolor" is the bare fallback theme of the icon specification, so having only that counts
    // the same as having no theme. A theme chosen by the desktop is left as it is.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
      QIcon::setThemeName(QStringLiteral("Adwaita"));
    return true;
  }();
  (void)thema;
  const std::string_view naam = StandaardIcoonNaam(actie);
  if (!naam.empty()) {
    const QIcon icoon = QIcon::fromTheme(QString::fromLatin1(naam.data(), static_cast<qsizetype>(naam.size())));
    // The table may name an icon that the theme does not carry; then the action falls through to
    // the sources below.
    if (!icoon.isNull()) return icoon;
  }
  if (QIcon object = ObjectIcoon(actie); !object.isNull()) return object;
  if (QIcon eigen = EigenIcoon(actie); !eigen.isNull()) return eigen;
  return badge ? RibbonIcoon(caption, categorie) : QIcon();
}

namespace {

// The main window's ribbon: its own table and layout over the actions of the catalogue.
TRibbonBron HoofdBron(const std::vector<QAction*>& acties) {
  // Fills in the functions through which TRibbon reaches its commands, so that the same widget can
  // be built over another table and other actions. The layout is passed by address and must still
  // exist when the constructor walks it.
  TRibbonBron b;
  b.Indeling = &RibbonIndeling();
  b.Zoek = [](int32_t id) { return ZoekRibbonCommando(id); };
  // The list of actions is copied into the function, so the caller's vector may go; the actions
  // themselves must outlive the ribbon's use of them. An action is found by its index in the
  // catalogue, so the list must be in catalogue order. An unknown name, or an index past the end
  // of the list, gives null.
  b.Actie = [acties](const TRibbonCommando& c) -> QAction* {
    const int i = ActieIndex(c.Doel);
    return i >= 0 && static_cast<size_t>(i) < acties.size() ? acties[static_cast<size_t>(i)] : nullptr;
  };
  // True when pressing the button itself does nothing and only its menu counts: the command is no
  // action, or its action is in the Dummy category. The kind is tested first, so the catalogue is
  // asked only about a name that stands for an action.
  b.AlleenMenu = [](const TRibbonCommando& c) {
    return c.Soort != TRibbonCommandoSoort::Actie ||
           ActieCatalogus()[static_cast<size_t>(ActieIndex(c.Doel))].Categorie == TActieCategorie::Dummy;
  };
  b.Modi = [](int32_t tab) { return TabModi(tab); };
  // Lists the captions a button may come to show, for KnopBreedtes to reserve room for the widest.
  // Only the SnelleBerekeningAction button has such a list: its own caption and those of the
  // actions it can stand for. For other commands the list is empty and the present caption
  // decides.
  b.Captions = [](int32_t id) {
    std::vector<QString> r;
    const TRibbonCommando* c = ZoekRibbonCommando(id);
    if (!c || c->Doel != "SnelleBerekeningAction") return r;
    r.push_back(QT(ActieCatalogus()[static_cast<size_t>(ActieIndexVan(c->Doel))].Caption));
    for (std::string_view actie : SnelleBerekeningActies())
      r.push_back(QT(ActieCatalogus()[static_cast<size_t>(ActieIndexVan(actie))].Caption));
    return r;
  };
  b.Inklapbaar = true;
  return b;
}

}  // namespace

TRibbon::TRibbon(const std::vector<QAction*>& acties, QWidget* parent) : TRibbon(HoofdBron(acties), parent) {}

// Builds everything in one pass over the layout. Group labels and folded-group buttons are created
// without text and get it from VertaalCaptions at the end. ToonTabs comes last because it chooses
// from tabPaginas_, which is complete only after the loop over the tabs.
TRibbon::TRibbon(TRibbonBron bron, QWidget* parent) : QWidget(parent), bron_(std::move(bron)) {
  setObjectName("Ribbon");
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0xF3, 0xF5, 0xF8));
  setPalette(pal);
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(2, 2, 2, 2);
  lay->setSpacing(0);

  auto* boven = new QHBoxLayout;
  appKnop_ = new QToolButton(this);
  appKnop_->setObjectName("ApplicatieKnop");
  appKnop_->setText(QT("Bestand"));
  appKnop_->setPopupMode(QToolButton::InstantPopup);
  appKnop_->setStyleSheet("QToolButton { background: #2B579A; color: white; padding: 3px 12px; font-weight: bold; }");
  appMenu_ = new QMenu(appKnop_);
  appKnop_->setMenu(appMenu_);
  boven->addWidget(appKnop_);
  qat_ = new QToolBar(this);
  qat_->setObjectName("SnelToegang");
  qat_->setIconSize(QSize(16, 16));
  qat_->setToolButtonStyle(Qt::ToolButtonIconOnly);
  boven->addWidget(qat_);
  tabs_ = new QTabBar(this);
  tabs_->setDrawBase(false);
  tabs_->setExpanding(false);
  boven->addWidget(tabs_, 1);
  inklapKnop_ = new QToolButton(this);
  inklapKnop_->setObjectName("InklapKnop");
  inklapKnop_->setArrowType(Qt::UpArrow);
  inklapKnop_->setAutoRaise(true);
  inklapKnop_->setToolTip(QT("Lint inklappen"));
  boven->addWidget(inklapKnop_);
  lay->addLayout(boven);
  paginas_ = new QStackedWidget(this);
  lay->addWidget(paginas_);
  connect(inklapKnop_, &QToolButton::clicked, this, [this] { SetCollapsed(!collapsed_); });
  // The index of a tab is not the index of its page, since ToonTabs leaves out tabs that do not
  // apply. The label ID stored as tab data links the two.
  connect(tabs_, &QTabBar::currentChanged, this, [this](int i) {
    // QTabBar reports -1 when no tab is left; there is then no page to choose.
    if (i < 0) return;
    const int32_t id = tabs_->tabData(i).toInt();
    for (const TTabPagina& t : tabPaginas_)
      if (t.LabelID == id) paginas_->setCurrentWidget(t.Pagina);
  });
  connect(tabs_, &QTabBar::tabBarDoubleClicked, this, [this] { SetCollapsed(!collapsed_); });

  const TRibbonIndeling& indeling = *bron_.Indeling;
  // The application menu.
  for (int32_t id : indeling.ApplicatieMenu) {
    // An ID of 0 in a menu list is not a command but the place of a separator.
    if (id == 0) {
      appMenu_->addSeparator();
      continue;
    }
    if (QAction* a = Actie(id)) appMenu_->addAction(a);
  }
  appMenu_->addSeparator();
  recentMenu_ = appMenu_->addMenu(QT(bron_.RecentCaption));
  recentMenu_->setObjectName("RecentMenu");
  VulRecent(recent_);  // greyed until a network has been opened
  // The quick-access bar.
  for (int32_t id : indeling.SnelToegang) {
    const TRibbonCommando* c = Zoek(id);
    if (!c) continue;
    if (c->Soort == TRibbonCommandoSoort::Actie) {
      qat_->addAction(Actie(id));
    } else if (auto e = SpeciaalElement(c->Doel)) {
      auto* k = new QToolButton(qat_);
      k->setText(QT(c->Caption));
      k->setToolTip(QT(c->Caption));
      k->setCheckable(true);
      k->setToolButtonStyle(Qt::ToolButtonTextOnly);
      qat_->addWidget(k);
      // The same element may have a button here and others on the tabs. All are entered in this
      // list, so that Toepassen gives them the same state.
      elementKnoppen_[*e].push_back(k);
      // Setting a check mark from code fires toggled just as a click does. The test on vullen_
      // keeps Toepassen from sending the state it has just received back as if the user had chosen
      // it.
      connect(k, &QToolButton::toggled, this, [this, el = *e](bool aan) {
        if (!vullen_) emit ToggleGewijzigd(el, aan);
      });
    }
  }
  // The tabs.
  for (const TRibbonTab& tab : indeling.Tabs) {
    // Each page sits in its own scroll area, so a tab that stays too wide even after shrinking or
    // folding can still be reached by scrolling sideways.
    auto* schuif = new QScrollArea(paginas_);
    schuif->setFrameShape(QFrame::NoFrame);
    schuif->setWidgetResizable(true);
    schuif->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    schuif->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* pagina = new QWidget(schuif);
    auto* rij = new QHBoxLayout(pagina);
    rij->setContentsMargins(2, 2, 2, 2);
    rij->setSpacing(2);
    std::vector<std::vector<QToolButton*>> klein;
    std::vector<TGroep> groepen;
    for (const TRibbonGroep& groep : tab.Groepen) {
      // Adds an entry for every group, also when it will hold no small buttons; Verklein walks
      // these lists from the last group back to the first.
      klein.emplace_back();
      std::vector<QToolButton*> alle;
      auto* frame = new QFrame(pagina);
      frame->setFrameShape(QFrame::StyledPanel);
      auto* gl = new QGridLayout(frame);
      gl->setContentsMargins(3, 3, 3, 1);
      gl->setHorizontalSpacing(1);
      gl->setVerticalSpacing(0);
      // The next free cell of the grid. A large button takes a column of three rows, small ones
      // stack three to a column. For one large, four small and one large button: the first goes in
      // column 0, three small ones fill column 1, the fourth starts column 2, and the last large
      // one moves on to column 3.
      int kolom = 0, regel = 0;
      for (const TRibbonKnop& k : groep.Knoppen) {
        QToolButton* b = MaakKnop(k.ID, k.Groot, k.Menu, frame);
        // An unknown ID is skipped before the cell moves on, so it leaves no gap in the group.
        if (!b) continue;
        alle.push_back(b);
        if (!k.Groot) klein.back().push_back(b);
        if (k.Groot) {
          // A column with one or two small buttons is closed first, because a large button needs
          // all three rows.
          if (regel > 0) {
            ++kolom;
            regel = 0;
          }
          gl->addWidget(b, 0, kolom, 3, 1);
          ++kolom;
        } else {
          gl->addWidget(b, regel, kolom);
          if (++regel == 3) {
            regel = 0;
            ++kolom;
          }
        }
      }
      // After a full column kolom already points past it; a column still being filled has to be
      // counted in. In the example above kolom ends at 4 with regel 0, so the label spans 4
      // columns. A group without buttons still gives its label a span of 1.
      const int breedte = kolom + (regel > 0 ? 1 : 0);
      auto* label = new QLabel(frame);
      label->setAlignment(Qt::AlignCenter);
      label->setStyleSheet("color: #555;");
      gl->addWidget(label, 3, 0, 1, std::max(breedte, 1));
      groepLabels_[groep.LabelID] = label;
      rij->addWidget(frame);
      if (bron_.Inklapbaar) {
        groepen.push_back(MaakInklapbareGroep(groep.LabelID, frame, std::move(alle), pagina));
        rij->addWidget(groepen.back().Ingeklapt);
      }
    }
    rij->addStretch(1);
    schuif->setWidget(pagina);
    // The vertical bar is switched off, so the area must be high enough for the whole page. The
    // horizontal bar takes its strip from the same height when it appears, which the extra 18
    // pixels allow for.
    schuif->setFixedHeight(pagina->sizeHint().height() + 18);
    paginas_->addWidget(schuif);
    // The scroll area is stored as the page, not the widget inside it: the stack shows it, and
    // Verklein casts it back to QScrollArea.
    tabPaginas_.push_back({tab.LabelID, tab.Context, schuif, bron_.Modi(tab.LabelID), std::move(klein),
                           std::move(groepen), tab.Vouwvolgorde});
  }
  VertaalCaptions();
  ToonTabs();
}

// Null both for an ID the table does not know and for a command that has no action behind it, so
// callers need not tell these apart.
QAction* TRibbon::Actie(int32_t id) const {
  const TRibbonCommando* c = Zoek(id);
  return c ? bron_.Actie(*c) : nullptr;
}

// Makes one button and binds it in one of three ways: to its action as default action, to an
// action by hand with a caption of its own, or to a ribbon element without an action. It then
// hangs the menu under it and enters the button in the maps. The text is set here only through a
// default action; other buttons get theirs from VertaalCaptions.
QToolButton* TRibbon::MaakKnop(int32_t id, bool groot, const std::vector<int32_t>& menu, QWidget* ouder) {
  const TRibbonCommando* c = Zoek(id);
  if (!c) return nullptr;  // an ID the table does not know does nothing
  auto* b = new QToolButton(ouder);
  b->setObjectName(QString("Knop%1").arg(id));
  b->setAutoRaise(true);
  b->setToolButtonStyle(groot ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextBesideIcon);
  b->setIconSize(groot ? QSize(32, 32) : QSize(16, 16));
  if (groot) b->setMinimumWidth(56);
  // Buttons keep their whole caption; a tab wider than the window scrolls.
  b->setSizePolicy(QSizePolicy::Fixed, groot ? QSizePolicy::Expanding : QSizePolicy::Fixed);
  std::optional<TRibbonElement> element =
      c->Soort == TRibbonCommandoSoort::Speciaal ? SpeciaalElement(c->Doel) : std::nullopt;
  if (c->Soort == TRibbonCommandoSoort::Label) element = SpeciaalElement(c->Doel);  // 214 and 275
  // With a default action the button takes text, icon, tooltip and enabled state from the action
  // and follows its changes, which is why VertaalCaptions passes over these buttons.
  if (QAction* a = Actie(id); a && c->Soort == TRibbonCommandoSoort::Actie) {
    b->setDefaultAction(a);
  } else if (QAction* a2 = Actie(id); a2) {
    // The window arrangement: bound to its action, with a caption of its own.
    connect(b, &QToolButton::clicked, a2, &QAction::trigger);
    // Without a default action the button does not follow the action by itself, so enabled and
    // visible are copied over. The text is left alone, since it must remain the ribbon's own.
    auto volg = [b, a2] {
      b->setEnabled(a2->isEnabled());
      b->setVisible(a2->isVisible());
    };
    connect(a2, &QAction::changed, b, volg);
    // The changed signal comes only with a later change, so the state at this moment has to be
    // copied once directly.
    volg();
    b->setIcon(ActieIcoon(a2->objectName().toStdString(), QT(c->Caption), static_cast<int>(TActieCategorie::Window)));
  } else if (QIcon eigen = EigenIcoon(c->Doel); !eigen.isNull()) {
    b->setIcon(eigen);
  } else {
    b->setIcon(RibbonIcoon(QT(c->Caption), static_cast<int>(TActieCategorie::Beeld)));
  }
  if (element) {
    // Entered for each element button, also for those that are neither toggle nor gallery, such as
    // ViewTijd: Toepassen reaches them through this list to set enabled state and text.
    elementKnoppen_[*element].push_back(b);
    if (IsToggle(*element)) {
      b->setCheckable(true);
      connect(b, &QToolButton::toggled, this, [this, el = *element](bool aan) {
        if (!vullen_) emit ToggleGewijzigd(el, aan);
      });
    } else if (IsGalerij(*element)) {
      b->setMenu(MaakElementMenu(*element, b));
      // ModeResult is split in two: the arrow opens the gallery, and the face of the button emits
      // -1, an index that no gallery item has. The other galleries open wherever the button is
      // pressed.
      b->setPopupMode(*element == TRibbonElement::ModeResult ? QToolButton::MenuButtonPopup
                                                             : QToolButton::InstantPopup);
      if (*element == TRibbonElement::ModeResult)
        connect(b, &QToolButton::clicked, this, [this] { emit GalerijGekozen(TRibbonElement::ModeResult, -1); });
    }
  }
  if (!menu.empty()) {
    auto* m = new QMenu(b);
    for (int32_t sub : menu) {
      if (sub == 0) {  // a menu in parts
        m->addSeparator();
        continue;
      }
      const TRibbonCommando* sc = Zoek(sub);
      if (!sc) continue;
      if (sc->Soort == TRibbonCommandoSoort::Actie) {
        if (QAction* a = Actie(sub)) m->addAction(a);
      } else if (auto e = SpeciaalElement(sc->Doel); e && IsGalerij(*e)) {
        // A gallery inside a menu is a second copy of that element's menu. MaakElementMenu
        // registers it, so VulElementMenu fills it along with the one under the element's own
        // button.
        QMenu* gm = MaakElementMenu(*e, m);
        gm->setTitle(QT(sc->Caption));
        m->addMenu(gm);
      }
    }
    b->setMenu(m);
    // A button whose command can do nothing itself opens its menu at once; otherwise the face runs
    // the command and the arrow opens the menu.
    b->setPopupMode(bron_.AlleenMenu(*c) ? QToolButton::InstantPopup : QToolButton::MenuButtonPopup);
    // Kept apart from the button because VolgMenus may take the menu off the button while it has
    // nothing to show, and must be able to put the same menu back.
    knopMenus_[b] = m;
  }
  // Knop, VertaalCaptions, KnopBreedtes and the width check in Verklein all find the button
  // through this entry, of which there is one per ID.
  knoppen_[id] = b;
  return b;
}

namespace {

// Whether a menu has an entry to show.
bool HeeftZichtbaar(const QMenu* m) {
  if (!m) return false;
  // Looks at the menu's own entries and not inside submenus: a submenu counts as soon as its own
  // entry is visible.
  const QList<QAction*> entries = m->actions();
  return std::any_of(entries.begin(), entries.end(),
                     [](const QAction* a) { return a->isVisible() && !a->isSeparator(); });
}

// Whether a menu offers the button's command: a command hidden by its action is offered by no
// menu, nor is what hangs under it.
bool InMenu(const QToolButton* b) {
  // Asks whether the button would be seen if its parent were. A plain isVisible would be false for
  // a button in a folded group or on another tab, and the folded group's menu would then come out
  // empty.
  return b->isVisibleTo(b->parentWidget()) && (!b->defaultAction() || b->defaultAction()->isVisible());
}

// The menu of a folded group: each command of the group as the group showed it. An action is
// the action itself, a drop-down its own menu (after its action when the button has one) when
// that menu has an entry to show, and a button of the ribbon's own (a toggle, a window
// arrangement) an entry that presses it.
void VulGroepMenu(QMenu* menu, const std::vector<QToolButton*>& knoppen) {
  // Clearing deletes only actions the menu owns and that are shown nowhere else. The entries made
  // below for the ribbon's own buttons go; the default actions and the submenus belong elsewhere
  // and stay.
  menu->clear();
  for (QToolButton* b : knoppen) {
    if (!InMenu(b)) continue;
    QAction* eigen = b->defaultAction();
    QMenu* sub = b->menu();
    // A button that opens its menu at once has no command of its own to offer, so only its submenu
    // goes into the list. One without a menu, or with a separate arrow, can be pressed.
    const bool drukbaar = !sub || b->popupMode() == QToolButton::MenuButtonPopup;
    if (drukbaar && eigen) {
      menu->addAction(eigen);
    } else if (drukbaar) {
      // The entry is a snapshot of the button, good enough because the menu is filled again each
      // time it opens. Choosing it clicks the real button, so toggling and signals run along the
      // same path as in an open group.
      QAction* p = menu->addAction(b->icon(), b->text());
      p->setEnabled(b->isEnabled());
      p->setCheckable(b->isCheckable());
      p->setChecked(b->isChecked());
      QObject::connect(p, &QAction::triggered, b, [b] { b->click(); });
    }
    if (HeeftZichtbaar(sub)) {
      // The submenu is the very one under the button, where it needs no title. As an entry in this
      // menu it takes the button's text, icon and enabled state.
      sub->setTitle(b->text());
      sub->setIcon(b->icon());
      sub->menuAction()->setEnabled(b->isEnabled());
      menu->addMenu(sub);
    }
  }
}

}  // namespace

// Makes the narrow form of a group: one large button with all commands of the group in its menu.
// It starts hidden, and Verklein swaps it with the open frame when room runs out. The result keeps
// the list of buttons for VolgMenus, which derives the icon and enabled state from them.
TRibbon::TGroep TRibbon::MaakInklapbareGroep(int32_t labelId, QWidget* open, std::vector<QToolButton*> knoppen,
                                              QWidget* pagina) {
  auto* frame = new QFrame(pagina);
  frame->setFrameShape(QFrame::StyledPanel);
  auto* l = new QVBoxLayout(frame);
  l->setContentsMargins(3, 3, 3, 1);
  auto* knop = new QToolButton(frame);
  knop->setObjectName(QString("Groep%1").arg(labelId));
  knop->setAutoRaise(true);
  knop->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  knop->setIconSize(QSize(32, 32));
  knop->setPopupMode(QToolButton::InstantPopup);
  knop->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  auto* menu = new QMenu(knop);
  knop->setMenu(menu);
  VulGroepMenu(menu, knoppen);
  // Visibility and check marks can change between two openings, so the menu is rebuilt just before
  // it shows. The function holds its own copy of the list, because the original is moved into the
  // result below.
  connect(menu, &QMenu::aboutToShow, menu, [menu, knoppen] { VulGroepMenu(menu, knoppen); });
  l->addWidget(knop);
  frame->hide();
  return {labelId, open, frame, knop, std::move(knoppen)};
}

// Gives the drop-down button of a group only while that group is folded, and null when it is open
// or unknown. isHidden looks at the frame's own state, so the answer also holds for a tab that is
// not in front.
QToolButton* TRibbon::IngeklapteGroep(int32_t groepLabelId) const {
  for (const TTabPagina& t : tabPaginas_)
    for (const TGroep& g : t.Groepen)
      if (g.LabelID == groepLabelId && !g.Ingeklapt->isHidden()) return g.InklapKnop;
  return nullptr;
}

// Every gallery menu must be made here: one that is not entered in elementMenus_ would never be
// filled with items. It stays empty until VulElementMenu runs.
QMenu* TRibbon::MaakElementMenu(TRibbonElement e, QWidget* ouder) {
  auto* m = new QMenu(ouder);
  m->setObjectName(QString("Galerij%1").arg(static_cast<int>(e)));
  elementMenus_[e].push_back(m);
  return m;
}

// All copies of a gallery hold the same items, so the first one made can stand for them. Null when
// the element has no menu.
QMenu* TRibbon::ElementMenu(TRibbonElement e) const {
  auto it = elementMenus_.find(e);
  return it == elementMenus_.end() || it->second.empty() ? nullptr : it->second.front();
}

// Rebuilds all copies of one gallery from its state. Items keep their order, and a separator falls
// wherever the category changes: categories 0, 0, 1 give one separator, before the third item.
void TRibbon::VulElementMenu(TRibbonElement e, const TRibbonElementStaat& s) {
  auto it = elementMenus_.find(e);
  if (it == elementMenus_.end()) return;
  for (QMenu* m : it->second) {
    m->clear();
    m->setEnabled(s.Enabled);
    auto* groep = new QActionGroup(m);
    // Starting from the first item's own category keeps a separator from appearing above it.
    int categorie = s.Items.empty() ? 0 : s.Items.front().Categorie;
    for (size_t i = 0; i < s.Items.size(); ++i) {
      const TGalerijItem& item = s.Items[i];
      if (item.Categorie != categorie) {
        m->addSeparator();
        categorie = item.Categorie;
      }
      // Named options sets and view names are shown as they are; fixed items are translated.
      QAction* a = m->addAction(item.Soort == 1 && (e == TRibbonElement::DefOptiebestandSelecteren ||
                                                   e == TRibbonElement::DefOptiebestandVerwijderen)
                                    ? QS(item.Label)
                                    : QT(item.Label));
      // In this gallery Soort holds the colour itself, with red in the low byte as KleurVlak
      // expects. A negative value is no colour, so that item stays without an icon.
      if (e == TRibbonElement::Omtrek && item.Categorie == 0 && item.Soort >= 0)
        a->setIcon(KleurVlak(static_cast<uint32_t>(item.Soort)));
      a->setCheckable(true);
      // The action group lets one item at a time be checked. A Selected that matches no index,
      // such as -1, leaves the whole gallery unchecked.
      a->setChecked(static_cast<int32_t>(i) == s.Selected);
      groep->addAction(a);
      // What goes out is the position in Items, not the label, so the receiver must read it
      // against the same list that filled the menu. Separators do not count.
      connect(a, &QAction::triggered, this, [this, e, i] { emit GalerijGekozen(e, static_cast<int>(i)); });
    }
  }
}

void TRibbon::ZetRecent(const std::vector<TGalerijItem>& items) {
  // The list is remembered as well as shown, so that Toepassen can see that an equal list needs no
  // rebuilding.
  recent_ = items;
  VulRecent(recent_);
}

// Each recent network is a small widget in the menu with two targets, a button that opens it and a
// pin. An empty list greys the submenu. Both signals carry the position in the list as it was when
// the menu was filled.
void TRibbon::VulRecent(const std::vector<TGalerijItem>& items) {
  recentMenu_->clear();
  recentMenu_->setEnabled(!items.empty());
  for (size_t i = 0; i < items.size(); ++i) {
    auto* wa = new QWidgetAction(recentMenu_);
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(4, 1, 4, 1);
    // The number is filled in before the label, so a percent sign in a file name is not taken for
    // a placeholder. The ampersand makes the digit after it the shortcut key: the first item reads
    // "1" and is chosen with that key.
    auto* naam = new QPushButton(QString("&%1 %2").arg(i + 1).arg(QS(items[i].Label)), w);
    naam->setFlat(true);
    naam->setStyleSheet("text-align: left; padding: 2px 6px;");
    naam->setToolTip(QS(items[i].Beschrijving));
    auto* pin = new QToolButton(w);
    pin->setCheckable(true);
    // Set before the signal is connected further down, so filling the list does not report a pin
    // as changed.
    pin->setChecked(items[i].Pinned);
    pin->setText(items[i].Pinned ? "\u25C9" : "\u25CB");
    pin->setToolTip(QT("Vastzetten"));
    pin->setAutoRaise(true);
    l->addWidget(naam, 1);
    l->addWidget(pin);
    // The widget is made without a parent; the action takes ownership here and deletes it when the
    // menu is cleared.
    wa->setDefaultWidget(w);
    recentMenu_->addAction(wa);
    connect(naam, &QPushButton::clicked, this, [this, i] {
      // A click on a widget inside a menu does not close the menu as a normal entry does, so it is
      // closed by hand, before the receiver starts its work. The pin leaves it open.
      appMenu_->close();
      emit RecentGekozen(static_cast<int>(i));
    });
    connect(pin, &QToolButton::toggled, this, [this, i, pin](bool aan) {
      pin->setText(aan ? "\u25C9" : "\u25CB");
      emit RecentPin(static_cast<int>(i), aan);
    });
  }
}

// Brings the ribbon in line with a complete state set. vullen_ stays true while the check marks
// are set, so that no ToggleGewijzigd goes out. The menus and states come first, because they
// decide the widths that KnopBreedtes measures; the modes and context are stored before ToonTabs
// reads them.
void TRibbon::Toepassen(const TActieStaatSet& staat) {
  vullen_ = true;
  for (size_t e = 0; e < RibbonElementAantal; ++e) {
    const auto el = static_cast<TRibbonElement>(e);
    const TRibbonElementStaat& s = staat.Elementen[e];
    if (el == TRibbonElement::Recent) {
      // Building the recent list makes new widgets for every row, so it is done only when the list
      // really differs. This element has no gallery or toggle state to handle, hence the continue.
      if (s.Items != recent_) {
        recent_ = s.Items;
        VulRecent(recent_);
      }
      continue;
    }
    if (IsGalerij(el)) VulElementMenu(el, s);
    for (QToolButton* b : elementKnoppen_[el]) {
      b->setEnabled(s.Enabled);
      if (b->isCheckable()) b->setChecked(s.Checked);
      // The time element names the step shown: "Bereik", a moment or a year.
      if (el == TRibbonElement::ViewTijd) b->setText(s.Items.empty() ? QT("Tijd") : QT(s.Items.front().Label));
    }
  }
  KnopBreedtes();
  modi_ = staat.ApplicationModes;
  context_ = staat.ContextTabs;
  vullen_ = false;
  ToonTabs();
}

// Runs in a fixed order: VolgMenus first, because a menu changes the size a button asks for, then
// the minimum widths, and Verklein last, because it adds up the resulting sizes.
void TRibbon::KnopBreedtes() {
  VolgMenus();
  // A large button is as wide as its caption under the icon, or as the widest caption it may
  // take: the style's room around the caption added to that caption's width.
  for (auto& [id, b] : knoppen_)
    if (b->toolButtonStyle() == Qt::ToolButtonTextUnderIcon) {
      const QFontMetrics fm = b->fontMetrics();
      // The icon can be wider than a short caption, so the larger of the two is what the style
      // puts its margins around.
      const int eigen = std::max(fm.horizontalAdvance(b->text()), b->iconSize().width());
      int breed = eigen;
      if (bron_.Captions)
        for (const QString& c : bron_.Captions(id)) breed = std::max(breed, fm.horizontalAdvance(c));
      // With a caption of 70 pixels, a size hint of 84 and a widest possible caption of 100, the
      // margin is 14 and the button gets 114. A caption of 20 under an icon of 32 with a hint of
      // 46 comes to 46, which the lower bound raises to 56.
      b->setMinimumWidth(std::max(56, breed + std::max(8, b->sizeHint().width() - eigen)));
    }
  Verklein();
}

void TRibbon::VolgMenus() {
  // A split button whose menu has nothing to show loses its arrow. The popup mode is left as it
  // is, so the next pass still recognises the button and gives the menu back once an entry becomes
  // visible.
  for (auto& [b, m] : knopMenus_)
    if (b->popupMode() == QToolButton::MenuButtonPopup) b->setMenu(HeeftZichtbaar(m) ? m : nullptr);
  for (const TTabPagina& t : tabPaginas_)
    for (const TGroep& g : t.Groepen) {
      // A folded group can be opened as long as at least one command it offers is enabled.
      g.InklapKnop->setEnabled(std::any_of(g.Knoppen.begin(), g.Knoppen.end(),
                                           [](const QToolButton* b) { return InMenu(b) && b->isEnabled(); }));
      // The group's face: the icon of the first large button its menu offers, else of the first.
      auto groot = std::find_if(g.Knoppen.begin(), g.Knoppen.end(), [](const QToolButton* b) {
        return InMenu(b) && b->toolButtonStyle() == Qt::ToolButtonTextUnderIcon;
      });
      if (groot == g.Knoppen.end()) groot = std::find_if(g.Knoppen.begin(), g.Knoppen.end(), InMenu);
      // When the menu offers no button at all, the icon stays what it was.
      if (groot != g.Knoppen.end()) g.InklapKnop->setIcon((*groot)->icon());
    }
}

void TRibbon::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Verklein();
}

// Fits each page to the ribbon's width, by dropping the captions of small buttons (Verkleinbaar),
// by folding groups (Inklapbaar), or by the first and then the second. With neither set the pages
// simply scroll. It handles all pages, also those not in front, so that changing tabs needs no new
// measurement.
void TRibbon::Verklein() {
  if (!bron_.Verkleinbaar && !bron_.Inklapbaar) return;
  // The room of a tab's page: the ribbon less its own margins.
  const QMargins rand = layout()->contentsMargins();
  const int beschikbaar = width() - rand.left() - rand.right();
  if (!bron_.Verkleinbaar) {
    // Every refresh of the actions' states comes here: with the room and the buttons as they
    // were, the groups stay as they are, without a flicker.
    std::vector<int> maten{beschikbaar};
    // A hidden button is noted as -1, a value no real width takes, so hiding or showing one always
    // counts as a change.
    for (const auto& [id, b] : knoppen_) maten.push_back(b->isHidden() ? -1 : b->sizeHint().width());
    if (maten == laatsteMaten_) return;
    laatsteMaten_ = std::move(maten);
  }
  // The steps below show and hide frames while trying out widths; holding back the painting keeps
  // these in-between states off the screen.
  setUpdatesEnabled(false);
  for (const TTabPagina& t : tabPaginas_) {
    auto* schuif = static_cast<QScrollArea*>(t.Pagina);
    QWidget* pagina = schuif->widget();
    // Showing, hiding or restyling a widget normally reaches the layout only later, through the
    // event loop. Here the width is needed at once, so all size hints are marked as changed and
    // the layout is recomputed before it is asked for its minimum.
    auto breedte = [&] {
      for (QWidget* w : pagina->findChildren<QWidget*>()) w->updateGeometry();
      pagina->layout()->invalidate();
      pagina->layout()->activate();
      return pagina->minimumSizeHint().width();
    };
    // Starts from all groups open, whatever the previous call left. The outcome then depends on
    // the present width alone, and a window that grows gets its groups back.
    for (const TGroep& g : t.Groepen) {
      g.Ingeklapt->hide();
      g.Open->show();
    }
    if (bron_.Verkleinbaar) {
      for (const auto& groep : t.KleineKnoppen)
        for (QToolButton* b : groep) b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
      // Takes the captions off one whole group at a time, from the right end, and measures again
      // before each next group, so no more groups lose their text than the width demands.
      for (auto groep = t.KleineKnoppen.rbegin(); groep != t.KleineKnoppen.rend() && breedte() > beschikbaar;
           ++groep)
        for (QToolButton* b : *groep) b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    if (!bron_.Inklapbaar || breedte() <= beschikbaar) continue;
    // The least used groups fold first, as the tab names them, then the others from the right
    // end; a group folds only after every group that is used less, so the everyday commands
    // (the load flow, editing) stay one click away longest. A group of one button keeps it,
    // and a group folds only where its drop-down button is narrower than the group.
    std::vector<const TGroep*> volgorde;
    // For groups A, B, C, D and a fold order of C, A this gives C, A, and the loop below adds D
    // and B: the order is C, A, D, B. The pointers refer into t.Groepen, which does not change
    // meanwhile.
    for (int32_t id : t.Vouwvolgorde)
      for (const TGroep& g : t.Groepen)
        if (g.LabelID == id) volgorde.push_back(&g);
    for (auto g = t.Groepen.rbegin(); g != t.Groepen.rend(); ++g)
      if (std::find(volgorde.begin(), volgorde.end(), &*g) == volgorde.end()) volgorde.push_back(&*g);
    for (const TGroep* g : volgorde) {
      // Measured again after each fold, so folding stops at the first that suffices. If the list
      // runs out first, the page stays too wide and the scroll bar appears.
      if (breedte() <= beschikbaar) break;
      if (g->Knoppen.size() < 2 || g->Ingeklapt->sizeHint().width() >= g->Open->sizeHint().width()) continue;
      g->Open->hide();
      g->Ingeklapt->show();
    }
  }
  setUpdatesEnabled(true);
}

// Clears the tab bar and adds the tabs that apply now, then chooses one. The present tab is kept
// if it is still there; a context tab that has become active takes precedence over it.
void TRibbon::ToonTabs() {
  const int32_t huidig = tabs_->currentIndex() >= 0 ? tabs_->tabData(tabs_->currentIndex()).toInt() : bron_.StartTab;
  int32_t nieuw = huidig;
  // Removing and adding tabs makes the bar change its current tab several times. Blocking its
  // signals keeps the pages from switching along, which is why the page is set by hand at the end.
  QSignalBlocker blok(tabs_);
  while (tabs_->count() > 0) tabs_->removeTab(0);
  bool huidigZichtbaar = false;
  for (const TTabPagina& t : tabPaginas_) {
    // An ordinary tab shows when at least one of its modes is among the modes in force; a tab
    // without modes does not show this way.
    bool zichtbaar = std::any_of(t.Modi.begin(), t.Modi.end(), [this](int32_t m) {
      return std::find(modi_.begin(), modi_.end(), m) != modi_.end();
    });
    if (t.Context) {
      // For a context tab its availability decides and the outcome of the mode test is dropped.
      // When several are active at once, the last in the layout's order is chosen.
      const TTabBeschikbaarheid b = context_.at(static_cast<size_t>(*t.Context));
      zichtbaar = b != TTabBeschikbaarheid::NietBeschikbaar;
      if (b == TTabBeschikbaarheid::Actief) nieuw = t.LabelID;
    }
    if (!zichtbaar) continue;
    const TRibbonCommando* c = Zoek(t.LabelID);
    const int i = tabs_->addTab(c ? QT(c->Caption) : QString());
    tabs_->setTabData(i, t.LabelID);
    if (t.Context) tabs_->setTabTextColor(i, QColor(0xC0, 0x50, 0x00));
    if (t.LabelID == huidig) huidigZichtbaar = true;
  }
  // The tab the user was on has gone and no context tab claims the place, so the start tab is
  // asked for. If that one is not shown either, the loop below finds no match and the bar keeps
  // the tab it chose itself.
  if (!huidigZichtbaar && nieuw == huidig) nieuw = bron_.StartTab;
  for (int i = 0; i < tabs_->count(); ++i)
    if (tabs_->tabData(i).toInt() == nieuw) tabs_->setCurrentIndex(i);
  blok.unblock();
  // Reads back which tab is really current instead of trusting nieuw, since the wished tab may not
  // be among those shown. Page and tab thus agree in each case.
  const int32_t id = tabs_->currentIndex() >= 0 ? tabs_->tabData(tabs_->currentIndex()).toInt() : bron_.StartTab;
  for (const TTabPagina& t : tabPaginas_)
    if (t.LabelID == id) paginas_->setCurrentWidget(t.Pagina);
}

// Hides only the pages; the row with the tabs and this button stays, so the ribbon can be opened
// again. Choosing another tab while collapsed changes the page underneath but does not open it.
void TRibbon::SetCollapsed(bool collapsed) {
  collapsed_ = collapsed;
  paginas_->setVisible(!collapsed);
  inklapKnop_->setArrowType(collapsed ? Qt::DownArrow : Qt::UpArrow);
  inklapKnop_->setToolTip(collapsed ? QT("Lint uitklappen") : QT("Lint inklappen"));
}

// Sets the captions again in the current language. The constructor uses it for the first texts as
// well, at which point there are no tabs yet, and ToonTabs gives those their caption itself.
// Nothing is measured here; the button widths follow with the next Toepassen.
void TRibbon::VertaalCaptions() {
  for (auto& [id, label] : groepLabels_)
    if (const TRibbonCommando* c = Zoek(id)) label->setText(QT(c->Caption));
  for (const TTabPagina& t : tabPaginas_)
    for (const TGroep& g : t.Groepen)
      if (const TRibbonCommando* c = Zoek(g.LabelID)) g.InklapKnop->setText(QT(c->Caption));
  for (auto& [id, b] : knoppen_) {
    const TRibbonCommando* c = Zoek(id);
    // A button with an action shows the action's text, which must be translated at the action; a
    // text set here would stand apart from it.
    if (!c || c->Soort == TRibbonCommandoSoort::Actie) continue;
    b->setText(CommandoCaption(*c));
    b->setToolTip(CommandoCaption(*c));
  }
  for (int i = 0; i < tabs_->count(); ++i)
    if (const TRibbonCommando* c = Zoek(tabs_->tabData(i).toInt())) tabs_->setTabText(i, QT(c->Caption));
  appKnop_->setText(QT("Bestand"));
  recentMenu_->setTitle(QT(bron_.RecentCaption));
}

// Null when the ID has no button: one that is not in the layout, or one that the command table
// does not know.
QToolButton* TRibbon::Knop(int32_t id) const {
  auto it = knoppen_.find(id);
  return it == knoppen_.end() ? nullptr : it->second;
}

// The position holds only until the next ToonTabs, which rebuilds the bar. A tab that exists but
// does not apply at the moment gives -1, the same as an unknown one.
int TRibbon::TabIndex(int32_t labelId) const {
  for (int i = 0; i < tabs_->count(); ++i)
    if (tabs_->tabData(i).toInt() == labelId) return i;
  return -1;
}

}  // namespace wexa
