/*
 * Offers a fixed list of display modes as radio buttons, records the ticked one and tries to apply
 * it. The list from modesEcran drives everything: the buttons are built from it, the ticked index
 * is looked up in it, and a mode read from the settings counts only if it appears there. On "OK"
 * the choice is written first, and only then is the desktop asked whether it can change the mode.
 */
#include "Ecran.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "Bureau.h"
#include "Messages.h"
#include "Parametres.h"
#include "NomsFenetres.h"

namespace korvel::app {
namespace {
const QString kTitreEcran = QStringLiteral("Trevane - Korvel - Résolution d'écran");
}

const std::array<ModeEcran, 6>& modesEcran() {
  static const std::array<ModeEcran, 6> modes{
      {{640, 480}, {800, 600}, {1024, 768}, {1152, 864}, {1280, 1024}, {1600, 1200}}};
  return modes;
}

QString libelleMode(const ModeEcran& m) { return QStringLiteral("%1 x %2").arg(m.largeur).arg(m.hauteur); }

Resultat enregistrerModeEcran(const ModeEcran& m) {
  return ecrireParametres(kFichierEcran, {ValeurParametre::nombre(m.largeur), ValeurParametre::nombre(m.hauteur)});
}

// The pair read is compared with the known modes, so a file holding 800 and 700 gives nothing and
// the window opens with no button ticked.
std::optional<ModeEcran> modeEcranEnregistre() {
  const auto valeurs = lireParametres(kFichierEcran, 2);
  const ModeEcran m{static_cast<int>(entierParametre(valeurs, 1)), static_cast<int>(entierParametre(valeurs, 2))};
  for (const auto& connu : modesEcran())
    if (connu == m) return m;
  return std::nullopt;
}

Ecran::Ecran(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
  setObjectName(ui::noms::kEcran);
  setWindowTitle(kTitreEcran);
  auto* vertical = new QVBoxLayout(this);
  actuelle_ = new QLabel(this);
  actuelle_->setObjectName("LabelActuelle");
  // Without a primary screen the label stays empty. QScreen gives its size in device-independent
  // pixels, so a 3840 x 2160 screen scaled to 200 % is shown as 1920 x 1080.
  if (const QScreen* s = QGuiApplication::primaryScreen())
    actuelle_->setText("Résolution actuelle : " + libelleMode({s->size().width(), s->size().height()}));
  vertical->addWidget(actuelle_);

  auto* cadre = new QGroupBox("Résolution", this);
  cadre->setObjectName("Frame1");
  auto* liste = new QVBoxLayout(cadre);
  const auto enregistre = modeEcranEnregistre();
  for (std::size_t k = 0; k < modesEcran().size(); ++k) {
    auto* o = new QRadioButton(libelleMode(modesEcran()[k]), cadre);
    o->setObjectName(QStringLiteral("Option1_%1").arg(k));
    o->setChecked(enregistre && *enregistre == modesEcran()[k]);
    liste->addWidget(o);
    // Index k must mean the same mode here and in modesEcran(), because modeChoisi goes back from
    // the button to the mode by position: button 1 stands for 800 x 600. The array in the class
    // has room for exactly six buttons, so a longer list needs a larger array.
    options_[k] = o;
  }
  vertical->addWidget(cadre);

  auto* boutons = new QHBoxLayout;
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("CommandOK");
  auto* annuler = new QPushButton("Annuler", this);
  annuler->setObjectName("CommandAnnuler");
  boutons->addStretch();
  boutons->addWidget(ok);
  boutons->addWidget(annuler);
  vertical->addLayout(boutons);
  connect(ok, &QPushButton::clicked, this, [this] { valider(); });
  connect(annuler, &QPushButton::clicked, this, &QWidget::close);
}

std::optional<ModeEcran> Ecran::modeChoisi() const {
  for (std::size_t k = 0; k < options_.size(); ++k)
    if (options_[k]->isChecked()) return modesEcran()[k];
  return std::nullopt;
}

// Success means that the choice was recorded, not that the screen changed. With no mode ticked, or
// when the write fails, the window stays open and the display is left alone. Once the file is
// written, a desktop that cannot or does not change the mode only leads to a message, and the
// window closes with true.
bool Ecran::valider() {
  const auto mode = modeChoisi();
  if (!mode) {
    ui::bip();
    return false;
  }
  if (const Resultat r = enregistrerModeEcran(*mode); !r) {
    ui::erreur(this, QString::fromStdString(r.message), kTitreEcran);
    return false;
  }
  Bureau& b = bureau();
  if (!b.peutChangerModeEcran()) {
    ui::messages().afficher(
        this, {"Le bureau ne permet pas à Korvel de changer la résolution de l'écran.\n"
               "Le choix " + libelleMode(*mode) + " est enregistré : réglez la résolution dans les "
               "paramètres d'affichage du système.",
               kTitreEcran, ui::Icone::Information, false});
  } else if (!b.changerModeEcran(mode->largeur, mode->hauteur)) {
    ui::erreur(this, "La résolution " + libelleMode(*mode) + " n'a pas pu être appliquée à l'écran.\n"
               "Le choix est enregistré.", kTitreEcran);
  }
  close();
  return true;
}

}  // namespace korvel::app
