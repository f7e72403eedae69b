/*
 * Builds a property form to suit the object's kind and writes it back through stored closures.
 * Setup adds the rows, registers number edits in getallen_ and pushes a closure on terug_ for each
 * group of fields; accept calls GetOut, which checks the numbers and then runs the closures. These
 * point straight into the object, so it must outlive the form. Setup appends without clearing, so
 * a form is set up once, as Bewerk does with a new form per call.
 */
#include "gui/network/feigenschap.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <string>

#include "core/engineering/secundairhulp.h"
#include "core/model/annotaties.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "core/windows/network/eigenschappen.h"
#include "gui/network/fgedeeldeitems.h"
#include "gui/numericedit.h"
#include "gui/qtekst.h"
#include "platform/stringlist.h"

namespace wexa {

namespace {

// The caption of the dialog of the object's kind.
std::string Titel(const TKardonObject& o) {
  // The kind code decides which cast is valid, so each cast stands inside the case for its kind.
  switch (GetObjectKindCode(&o)) {
    case okKnooppunt: return "Knooppunt";
    case okTak: {
      const auto& t = static_cast<const TTak&>(o);
      switch (GetBranchKindCode(&t)) {
        case tkVerbinding: return "Verbinding";
        // The voltage level is judged by the first node alone.
        case tkKabel: return IsLowVoltageNode(t.FirstKnoop) ? "Kabel" : "MS-kabel";
        case tkTrafo: return "Transformator";
        case tkSmoorSpoel: return "Smoorspoel";
        case tkSpecialTrafo: return "Speciale transformator";
        case tkLink: return "Link";
        default: return "Tak";
      }
    }
    case okDwTrafo: return "Driewikkelingstransformator";
    case okElement:
      switch (GetElementKindCode(&static_cast<const TElement&>(o))) {
        case ekNetvoeding: return "Netvoeding";
        case ekSyngen: return "Synchrone generator";
        case ekASynGen: return "Asynchrone generator";
        case ekASynMot: return "Asynchrone motor";
        case ekBelasting: return "Belasting";
        case ekCondensator: return "Condensator";
        case ekNultrafo: return "Nulpuntstransformator";
        case ekAansluiting: return "Aansluiting";
        case ekAccu: return "Accu";
        case ekPV: return "PV";
        default: return "Element";
      }
    case okSecundair:
      switch (GetSecondaryKindCode(&static_cast<const TSecundair&>(o))) {
        case skMeetveld: return "Meetveld";
        case skLastSchakelaar: return "Lastschakelaar";
        case skSmeltVeiligheid: return "Smeltveiligheid";
        case skVermogenSchakelaar: return "Vermogenschakelaar";
        // Every secondary kind not named above gets this caption.
        default: return "Verklikker";
      }
    case okTekst: return "Tekst";
    case okKader: return "Kader";
    case okLegenda: return "Legenda";
    default: return "Eigenschappen";
  }
}

// A length of 0 sets no limit of its own and leaves Qt's default, as for "Functie".
QLineEdit* Regel(QFormLayout* rijen, const char* label, const std::string& waarde, int32_t lengte) {
  auto* e = new QLineEdit(QS(waarde));
  if (lengte > 0) e->setMaxLength(lengte);
  rijen->addRow(QT(label), e);
  return e;
}

}  // namespace

TEigenschapForm::TEigenschapForm(QWidget* parent) : QDialog(parent) {
  setModal(true);
  auto* lay = new QVBoxLayout(this);
  rijen_ = new QFormLayout;
  lay->addLayout(rijen_);
  knoppen_ = TItemForm::OkAnnuleren(*this, *lay);
}

// Registering the edit in getallen_ is what makes GetOut check it; an edit made without this step
// would be written back unchecked.
TDoubleEdit* TEigenschapForm::Getal(const char* label, double waarde, double min, double max) {
  TDoubleEdit* e = TItemForm::GetalRij(*rijen_, label, waarde, min, max);
  getallen_.push_back(e);
  return e;
}

void TEigenschapForm::Setup(TNetwerk&, TKardonObject& o, TKardonObjectPresentatie*, bool editable) {
  object_ = &o;
  setWindowTitle(QT(Titel(o)));
  // The pointer leads to the object's own string. Without one there is no name row and naam_ stays
  // null.
  if (std::string* naam = ObjectNaam(o)) {
    naam_ = Regel(rijen_, "Naam", *naam, 25);
    terug_.push_back([this, naam] { *naam = naam_->text().toStdString(); });
  }
  switch (GetObjectKindCode(&o)) {
    case okKnooppunt: {
      auto& k = static_cast<TKnooppunt&>(o);
      id_ = Regel(rijen_, "ID", k.ID, 25);
      TDoubleEdit* unom = Getal("Unom (kV)", k.Unom, 0.001, 1000);
      functie_ = Regel(rijen_, "Functie", k.Functie, 0);
      // The closure runs long after Setup has returned, so the local pointer unom is captured by
      // value; k refers to the object itself and may be captured by reference.
      terug_.push_back([this, &k, unom] {
        k.ID = id_->text().toStdString();
        k.Unom = unom->ReadValue();
        k.Functie = functie_->text().toStdString();
      });
      break;
    }
    case okTak: {
      auto& t = static_cast<TTak&>(o);
      // Other branches show just their name.
      if (GetBranchKindCode(&t) != tkKabel) break;
      auto& kabel = static_cast<TKabel&>(t);
      int32_t i = 0;
      for (TKabeldeel* d : kabel.Kabeldelen) {
        ++i;
        const std::string label = "Lengte deel " + std::to_string(i) + " (m)";
        // These rows are built without Getal because the label is put together at run time
        // ("Lengte deel 1 (m)" for the first part), so the edit has to be added to getallen_ here.
        auto* e = new TDoubleEdit;
        e->SetMin(0);
        e->SetMax(1e6);
        e->SetSpeakingName(QS(label));
        e->WriteValue(d->Lengte);
        getallen_.push_back(e);
        rijen_->addRow(QS(label), e);
        // The type is for reading only: a label with no closure, and a dash when the part has
        // none.
        rijen_->addRow(QT("Type"), new QLabel(QS(d->Kabeltype ? d->Kabeltype->Naam : std::string("-"))));
        // Each pass captures its own part and edit by value, so every length returns to the part
        // it came from.
        terug_.push_back([d, e] { d->Lengte = e->ReadValue(); });
      }
      break;
    }
    case okElement: {
      auto& e = static_cast<TElement&>(o);
      if (GetElementKindCode(&e) == ekBelasting) {
        auto& b = static_cast<TBelasting&>(e);
        // The range runs below zero, so negative powers are accepted.
        TDoubleEdit* p = Getal("P", b.P, -1e9, 1e9);
        TDoubleEdit* q = Getal("Q", b.Q, -1e9, 1e9);
        terug_.push_back([&b, p, q] {
          b.P = p->ReadValue();
          b.Q = q->ReadValue();
        });
      } else if (GetElementKindCode(&e) == ekNetvoeding) {
        auto& n = static_cast<TNetvoeding&>(e);
        TDoubleEdit* u = Getal("Uref (kV)", n.Uref, 0, 1000);
        TDoubleEdit* sk = Getal("Sk\" (MVA)", n.Sk2nom, 0, 1e6);
        terug_.push_back([&n, u, sk] {
          n.Uref = u->ReadValue();
          n.Sk2nom = sk->ReadValue();
        });
      }
      break;
    }
    case okTekst:
    case okKader: {
      // Both kinds keep their lines in a string list, so one edit and one closure serve either;
      // the reference is to the object's own list.
      TStringList& lijst = GetObjectKindCode(&o) == okTekst ? static_cast<TTekst&>(o).Tekst : static_cast<TKader&>(o).Tekst;
      tekst_ = new QPlainTextEdit(QS(lijst.Text()));
      tekst_->setMinimumHeight(80);
      rijen_->addRow(QT("Tekst"), tekst_);
      terug_.push_back([this, &lijst] {
        std::string s = tekst_->toPlainText().toStdString();
        lijst.SetText(s);
      });
      break;
    }
    default: break;
  }
  // This has to follow the last added row, since AlleenKijken disables the fields it finds in the
  // layout at that moment. It also hides OK, which accept relies on.
  if (!editable) TItemForm::AlleenKijken(*rijen_, *knoppen_);
  setMinimumWidth(320);
}

bool TEigenschapForm::GetOut() {
  // Every number checked first, so that a bad one leaves the object as it was.
  for (TDoubleEdit* e : getallen_)
    if (!e->CheckValue()) return false;
  // If the second length of a cable is bad, this is not reached, and the first length and the name
  // stay unwritten too.
  for (const auto& f : terug_) f();
  return true;
}

void TEigenschapForm::accept() {
  // The hidden OK button serves as the read-only mark, so a call to accept that doesn't come from
  // the button also ends here.
  if (knoppen_->button(QDialogButtonBox::Ok)->isHidden()) return;  // read-only: nothing to confirm
  if (GetOut()) QDialog::accept();
}

std::function<TModalResult(TEigenschapForm&)>& TEigenschapForm::Uitvoerder() {
  static std::function<TModalResult(TEigenschapForm&)> uitvoerder;
  return uitvoerder;
}

TModalResult TEigenschapForm::Bewerk(QWidget* parent, TNetwerk& network, TKardonObject& object,
                                     TKardonObjectPresentatie* presentation, bool editable) {
  TEigenschapForm form(parent);
  form.Setup(network, object, presentation, editable);
  // A hook's answer is returned as it is, without looking at editable.
  if (Uitvoerder()) return Uitvoerder()(form);
  // The fields were already written by accept before exec returned. A read-only showing gives
  // mrCancel however it was closed.
  return form.exec() == QDialog::Accepted && editable ? mrOk : mrCancel;
}

}  // namespace wexa
