/*
 * Puts one unwrapped memo in a layout and leaves the exchange of its text with the caller's string
 * to the TKoppelingen passed to Koppel.
 */
#include "gui/editors/frnotitie.h"

#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QVBoxLayout>

#include "gui/editors/koppeling.h"

namespace wexa {

TNotitieFrame::TNotitieFrame(QWidget* parent) : QWidget(parent) {
  auto* lay = new QVBoxLayout(this);
  memo_ = new QPlainTextEdit(this);
  memo_->setObjectName("Memo");
  memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
  lay->addWidget(memo_);
}

void TNotitieFrame::Koppel(TKoppelingen& k, std::string& notitie) { k.Memo(memo_, notitie); }

}  // namespace wexa
