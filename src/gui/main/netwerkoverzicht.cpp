#include "gui/main/netwerkoverzicht.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QVBoxLayout>

#include <filesystem>

#include "core/fileformat/openen.h"
#include "core/model/aanmaken.h"
#include "core/model/netwerk.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerkkopie.h"
#include "core/model/vrijgeven.h"
#include "core/windows/main/actiestaat.h"
#include "gui/main/fmemo.h"
#include "gui/qtekst.h"
#include "platform/errors.h"
#include "platform/stringlist.h"
#include "platform/ui.h"

namespace wexa {

namespace {
// A network with everything in it.
void VrijNetwerkGeheel(TNetwerk* n) {
  if (!n) return;
  ClearNetwork(*n);
  FreeNetwork(n);
}
}  // namespace

TNetwerkOverzichtVenster::TNetwerkOverzichtVenster(TMemoForm* memo, QWidget* parent) : QWidget(parent), memo_(memo) {
  setObjectName("NetwerkOverzicht");
  setAttribute(Qt::WA_DeleteOnClose);
  auto* lay = new QVBoxLayout(this);
  inhoud_ = new QLabel(this);
  inhoud_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  inhoud_->setTextFormat(Qt::PlainText);
  inhoud_->setMargin(12);
  inhoud_->setAutoFillBackground(true);
  QPalette pal = inhoud_->palette();
  pal.setColor(QPalette::Window, Qt::white);
  inhoud_->setPalette(pal);
  lay->addWidget(inhoud_, 1);
  bladen_ = new QTabBar(this);
  bladen_->setShape(QTabBar::RoundedSouth);
  lay->addWidget(bladen_);
  resize(600, 400);
}

TNetwerkOverzichtVenster::~TNetwerkOverzichtVenster() {
  if (netwerk_) VrijNetwerkGeheel(netwerk_);
}

std::string TNetwerkOverzichtVenster::Caption() const { return windowTitle().toStdString(); }
void TNetwerkOverzichtVenster::SetCaption(const std::string& caption) { setWindowTitle(QS(caption)); }

bool TNetwerkOverzichtVenster::MOpenNetwerk(const std::string& fileName, int32_t meldingen) {
  TNetwerk* n = CreateNetwork();
  TStringList berichten;
  int32_t code = OpenNetworkFileRefused;
  try {
    TBusyScope busy;
    code = OpenNetworkFile(*n, fileName, berichten);
  } catch (const std::exception& e) {
    berichten.Add(e.what());
    code = OpenNetworkFileRefused;
  }
  if (code != OpenNetworkFileRead && meldingen != 0 && memo_) {
    const std::string naam = std::filesystem::path(fileName).filename().string();
    memo_->ShowStrings(Vertaal("Fouten in") + " " + naam, berichten);
  }
  if (code == OpenNetworkFileRefused) {
    VrijNetwerkGeheel(n);
    return false;
  }
  if (netwerk_) VrijNetwerkGeheel(netwerk_);
  netwerk_ = n;
  SetCaption(fileName);
  Toon();
  if (Geopend) Geopend(this);
  return true;
}

void TNetwerkOverzichtVenster::InitNieuwNetwerk() {
  if (netwerk_) VrijNetwerkGeheel(netwerk_);
  netwerk_ = CreateNetwork();
  CreateSheet(netwerk_);
  Toon();
}

void TNetwerkOverzichtVenster::Toon() {
  while (bladen_->count() > 0) bladen_->removeTab(0);
  if (!netwerk_) return;
  for (const TSheet* s : netwerk_->SheetLijst)
    if (!s->Deleted) bladen_->addTab(QS(s->Naam));
  int elementen = 0;
  for (const TKnooppunt* k : netwerk_->KnoopLijst) elementen += static_cast<int>(k->ElementLijst.size());
  QStringList r;
  r << QS(netwerk_->FileNaam.empty() ? Vertaal("Nieuw netwerk") : netwerk_->FileNaam) << QString();
  r << QT("Bladen") + QString(": %1").arg(NotDeletedSheets());
  r << QT("Knooppunten") + QString(": %1").arg(netwerk_->KnoopLijst.size());
  r << QT("Takken") + QString(": %1").arg(netwerk_->TakLijst.size());
  r << QT("Elementen") + QString(": %1").arg(elementen);
  r << QT("Schakelaars en beveiligingen") + QString(": %1").arg(netwerk_->SecundairLijst.size());
  r << QT("Teksten") + QString(": %1").arg(netwerk_->TekstLijst.size());
  for (const std::string& c : netwerk_->Commentaar.Lines()) r << QS(c);
  inhoud_->setText(r.join('\n'));
}

void TNetwerkOverzichtVenster::FormActivate() {
  if (Geactiveerd) Geactiveerd();
}

void TNetwerkOverzichtVenster::RibbonStaat(TActieStaatSet& staat) const { staat["FileCloseActn"].Enabled = true; }

int32_t TNetwerkOverzichtVenster::NotDeletedSheets() const {
  int32_t n = 0;
  if (netwerk_)
    for (const TSheet* s : netwerk_->SheetLijst) n += s->Deleted ? 0 : 1;
  return n;
}

}  // namespace wexa
