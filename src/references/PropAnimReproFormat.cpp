/*
 * Lets the user type an identification number under a chosen format and hands it to the register
 * window. The constructor lays out the sheet, chargement locks the box, and ChoisirFormatNumero
 * unlocks it with the mask of the option. ValiderNumero checks the length, finds the register
 * through the name in registre_ and writes into the combo whose index partage::IndexComboFormat
 * holds at that moment, so the index must be set before OK is clicked.
 */
#include "PropAnimReproFormat.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "BoiteMasquee.h"
#include "Champs.h"
#include "Messages.h"
#include "Partage.h"
#include "PropAnimRepro.h"
#include "AnnuaireFenetres.h"

namespace korvel::references {

PropAnimReproFormat::PropAnimReproFormat(const RegistreReproducteurs& registre, QWidget* parent)
    : ui::Feuille(parent), registre_(registre) {
  setObjectName(QString::fromUtf8(registre_.dialogue));
  setWindowTitle(QStringLiteral("Numéro d'identification"));
  setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
  setFixedSize(ui::twipsEnPixels(3600), ui::twipsEnPixels(1200));

  // Orange, white bold captions; the box below in regular type.
  auto* fond = new QFrame(this);
  fond->setObjectName(QStringLiteral("FrameFormat"));
  fond->setAutoFillBackground(true);
  QPalette palette = fond->palette();
  palette.setColor(QPalette::Window, QColor(255, 128, 0));
  palette.setColor(QPalette::WindowText, Qt::white);
  fond->setPalette(palette);
  QFont gras = fond->font();
  gras.setBold(true);
  fond->setFont(gras);
  ui::placerControle(fond, 0, 0, 3615, 1215);
  auto* cadre = new QGroupBox(QStringLiteral("Format"), fond);
  cadre->setObjectName(QStringLiteral("FrameFormat2"));
  ui::placerControle(cadre, 120, 0, 3375, 615);
  auto* groupe = new QButtonGroup(this);
  const std::array<QString, 3> legendes = {QStringLiteral("Nouveau"), QStringLiteral("Ancien"), QStringLiteral("Libre")};
  int droite = 0;  // a caption wider than its design place pushes the next option
  for (int k = 0; k < 3; ++k) {
    auto* o = new QRadioButton(legendes[static_cast<std::size_t>(k)], cadre);
    o->setObjectName(QStringLiteral("OptionFormat_%1").arg(k));
    ui::placerControle(o, 120 + 1200 * k, 240, 1095, 255);
    // QRect::right() is the last pixel inside the option, so the 6 added to it leave 5 free
    // pixels: an option at x 8 and 73 wide ends at 80, and the next starts at 86 at the earliest.
    o->setGeometry(std::max(o->x(), droite), o->y(), std::max(o->width(), o->sizeHint().width()), o->height());
    droite = o->geometry().right() + 6;
    groupe->addButton(o, k);
    options_[static_cast<std::size_t>(k)] = o;
    connect(o, &QRadioButton::clicked, this, [this, k] { ChoisirFormatNumero(k); });
  }
  // Captions that overflow widen the group, then the background, then the dialog, whose size was
  // fixed above and must be fixed anew.
  if (droite > cadre->width()) {
    cadre->resize(droite, cadre->height());
    fond->resize(cadre->geometry().right() + ui::twipsEnPixels(120), fond->height());
    setFixedSize(fond->width(), height());
  }
  boite_ = new ui::BoiteMasquee(*ui::masqueFormatNumero(0), fond);
  boite_->setObjectName(QStringLiteral("MaskEdBox"));
  QFont normal = boite_->font();
  normal.setBold(false);
  boite_->setFont(normal);
  ui::placerControle(boite_, 120, 720, 2535, 300);
  ui::ReglesChamp* regles = ui::installerChampTexte(boite_);
  regles->surCaractere([this](int& c) {
    // Unaccented lower-case letters become capitals ('a', 97, gives 65, 'A'). Backspace does not
    // erase one character: it applies the chosen format again, which empties the box, and the code
    // is zeroed because the key has done its work.
    if (c >= 'a' && c <= 'z') c -= 32;
    if (c == 8 && formatChoisi() >= 0) {
      ChoisirFormatNumero(formatChoisi());
      c = 0;
    }
    boite_->setFocus(Qt::OtherFocusReason);
  });
  auto* ok = new QPushButton(QStringLiteral("OK"), fond);
  ok->setObjectName(QStringLiteral("CommandFormatOK"));
  ui::placerControle(ok, 2760, 720, 735, 375);
  connect(ok, &QPushButton::clicked, this, [this] { ValiderNumero(); });
}

void PropAnimReproFormat::chargement() {
  // Kept on top (a sheet) where the system placed it; no format chosen yet.
  boite_->setEnabled(false);
}

int PropAnimReproFormat::formatChoisi() const {
  for (int k = 0; k < 3; ++k)
    if (options_[static_cast<std::size_t>(k)]->isChecked()) return k;
  return -1;
}

void PropAnimReproFormat::ChoisirFormatNumero(int index) {
  if (const auto masque = ui::masqueFormatNumero(index)) {
    boite_->setMasque(*masque);
    if (masque->isEmpty()) boite_->setMaxLength(kLongueurNumeroLibre);
  }
  // Enabled before the focus is asked for, since a disabled widget cannot take it.
  boite_->setEnabled(true);
  boite_->setFocus(Qt::OtherFocusReason);
}

void PropAnimReproFormat::ValiderNumero() {
  const QString numero = boite_->texte();
  // The trim serves the count alone: " AB12 " counts 4 and is refused, while an accepted number is
  // handed over with its spaces.
  if (numero.trimmed().size() < 5) {
    ui::erreur(this, ui::kMessageNumeroIncorrect);
    boite_->setFocus(Qt::OtherFocusReason);
    return;
  }
  // The register is looked up at the click, not kept as a pointer; when the cast gives null,
  // nothing is written and the dialog still unloads.
  if (auto* registre = qobject_cast<PropAnimRepro*>(ui::fenetre(QString::fromUtf8(registre_.nom))))
    registre->ecrireNumeroAscendant(partage::IndexComboFormat, numero);
  ui::decharger(objectName());
}

}  // namespace korvel::references
