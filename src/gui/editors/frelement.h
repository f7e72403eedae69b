// The widgets the element dialogs share: the top panel with the name, the field and the node's
// name and voltage, the connection scheme with the per-phase switch boxes and "Symmetrisch",
// and a profile row with its chart button, tied to the element frame's logic.
#pragma once

#include <QtWidgets/QWidget>

#include <array>
#include <functional>

#include "core/windows/editors/takschema.h"

class QComboBox;
class QFormLayout;
class QGridLayout;
class QLabel;
class QLineEdit;
class QToolButton;

namespace wexa {

class TElementFrameLogica;
class TKoppelingen;
class TTakSchema;
struct TKeuze;
struct TPatroon;
template <class T>
struct TObjectLijst;

class TElementKop : public QWidget {
  Q_OBJECT

 public:
  explicit TElementKop(QWidget* parent = nullptr);
  void Koppel(TKoppelingen& k, TElementFrameLogica& l);
  // The dialog's own rows go on from here.
  QGridLayout* Raster() const { return raster_; }
  QLineEdit* NaamEdit() const { return naam_; }
  QComboBox* VeldComboBox() const { return veld_; }

 private:
  QGridLayout* raster_ = nullptr;
  QLineEdit* naam_ = nullptr;
  QComboBox* veld_ = nullptr;
  QLabel *veldLabel_ = nullptr, *knoopNaam_ = nullptr, *knoopUnom_ = nullptr;
};

// The scheme of an element's connection: the node's conductors with its earthing where the kind
// draws it, the element's conductors with their switch boxes (L1, L2, L3 and, where the element
// has one, N), a one-phase connection landing on its phase only.
TTakSchema* MaakElementSchema(QWidget* parent, TKoppelingen& k, TElementFrameLogica& l, const TElementSchemaVorm& vorm,
                              std::function<void()> naKlik = {});

// A profile row: its label, the list and (with grafiek) the button that shows the chosen
// pattern's chart.
QComboBox* ProfielRij(QFormLayout& rijen, TKoppelingen& k, TObjectLijst<TPatroon>& lijst, const char* label,
                      std::function<void()> bijKeuze = {}, bool grafiek = true);

}  // namespace wexa
