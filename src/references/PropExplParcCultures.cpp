/*
 * Builds and runs the form that moves a parcel from one crop to the next. chargement fills the
 * crop list and the default dates, recevoirParcelle then stores the parcel and shows its latest
 * crop, and Enregistrer packs the stored parcel and the entries into one NouvelleCulture for
 * enregistrerCulture. Both frames share the same arrays: dates 0 and 1 and remark 0 belong to the
 * previous crop, dates 2 and 3 and remark 1 to the new one. Changing an index therefore changes
 * which crop a value is saved for.
 */
#include "FenetresTypes.h"
#include "PropExplParcCultures.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "Assolement.h"
#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "Champs.h"
#include "Chemins.h"
#include "Conversions.h"
#include "Listes.h"
#include "Messages.h"
#include "Partage.h"
#include "Texte.h"
#include "NomsFenetres.h"

namespace korvel::references {
namespace {

const QColor kFondRotation(170, 255, 170);
const QColor kFondPrecedente(230, 255, 230);
const QColor kFondNouvelle(220, 255, 220);
const QColor kSarcelleRotation(0, 128, 128);
const QColor kGrisRotation(224, 224, 224);

// A caption of the window: white bold on teal, never narrower than its text.
QLabel* etiquetteRotation(const QString& texte, QWidget* parent) {
  QLabel* l = ui::etiquetteGrasse(parent, {}, texte, kSarcelleRotation);
  l->setMinimumWidth(ui::largeurLegende(l, texte));
  return l;
}

// A box that only shows: grey, without border, never entered.
void enLectureRotation(QLineEdit* b, int largeurTwips) {
  b->setReadOnly(true);
  // Without a focus policy the box is skipped by both Tab and the mouse, which read-only alone
  // would not do.
  b->setFocusPolicy(Qt::NoFocus);
  b->setFrame(false);
  QPalette p = b->palette();
  p.setColor(QPalette::Base, kGrisRotation);
  b->setPalette(p);
  b->setMinimumWidth(ui::twipsEnPixels(largeurTwips));
}

QGroupBox* cadreRotation(const QString& titre, const QString& nom, const QColor& fond, QWidget* parent) {
  auto* c = new QGroupBox(titre, parent);
  c->setObjectName(nom);
  ui::colorerFond(c, fond);
  QPalette p = c->palette();
  p.setColor(QPalette::WindowText, kSarcelleRotation);
  c->setPalette(p);
  return c;
}

}  // namespace

PropExplParc_Cultures::PropExplParc_Cultures(QWidget* parent) : ui::Feuille(parent) {
  setObjectName(ui::noms::kPropExplParcCultures);
  setWindowTitle(kTitreRotation);
  ui::colorerFond(this, kFondRotation);
  // Created before the date boxes because the `date` lambda ties each of them to it. The frames
  // made later stack above it, which is why it is raised at the end of the constructor.
  calendrier_ = new ui::FrameCalendrier(this);

  // The parcel.
  auto* haut = new QHBoxLayout;
  const QString legendes[3] = {QStringLiteral(" Ilôt"), QStringLiteral(" Parcelle"), QStringLiteral("Superficie")};
  const int largeurs[3] = {650, 3855, 650};
  for (int i = 0; i < 3; ++i) {
    haut->addWidget(etiquetteRotation(legendes[i], this));
    auto* t = new QLineEdit(this);
    t->setObjectName(QStringLiteral("Text_%1").arg(i));
    enLectureRotation(t, largeurs[i]);
    t->setEnabled(false);
    // The block number and the area are aligned right as numbers; the parcel name between them
    // stays left and, with stretch 1, takes the spare width.
    if (i != 1) t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    texte_[static_cast<std::size_t>(i)] = t;
    haut->addWidget(t, i == 1 ? 1 : 0);
  }
  enregistrer_ = new QPushButton(QStringLiteral("Enregistrer"), this);
  enregistrer_->setObjectName(QStringLiteral("Command1"));
  enregistrer_->setMinimumWidth(std::max(ui::twipsEnPixels(1215), ui::largeurLegende(enregistrer_, enregistrer_->text())));
  haut->addWidget(enregistrer_);
  // Hidden and placed in no layout. The save takes the number from parcelle_, so changing this
  // text would not change the parcel saved.
  numero_ = new QLineEdit(this);
  numero_->setObjectName(QStringLiteral("Text1"));
  numero_->hide();

  // A date box with its calendar button, at `ligne` of a frame's grid.
  auto date = [this](int k, QGridLayout* g, int ligne, int colonne, QWidget* parent) {
    // Even numbers are first days and odd ones last days, so 0 and 1 form the previous crop's
    // period, 2 and 3 the new one's.
    g->addWidget(etiquetteRotation(k % 2 == 0 ? QStringLiteral(" Du") : QStringLiteral(" au"), parent), ligne, colonne);
    auto* b = new ui::BoiteMasquee(QString::fromLatin1(ui::kMasqueDate), parent);
    b->setObjectName(QStringLiteral("MaskEdBoxDate_%1").arg(k));
    // The width is measured on a full date of eights plus 10 pixels, so that a date fits whatever
    // the font.
    b->setMinimumWidth(std::max(ui::twipsEnPixels(1095), b->fontMetrics().horizontalAdvance(QStringLiteral("88/88/8888")) + 10));
    auto* bouton = new QPushButton(QStringLiteral("..."), parent);
    bouton->setObjectName(QStringLiteral("CommandDate_%1").arg(k));
    bouton->setFixedWidth(ui::twipsEnPixels(495));
    calendrier_->lier(k, b);
    calendrier_->brancher(bouton, k);
    // The calendar covers the other frame than the box it serves.
    connect(bouton, &QPushButton::clicked, this, [this, k] {
      // Boxes 0 and 1 sit in the left frame, so their calendar opens at 5400 twips; boxes 2 and 3
      // sit in the right one and get it at 840.
      calendrier_->placer(k < 2 ? 5400 : 840, 0, 4215, 2775);
      calendrier_->raise();
    });
    date_[static_cast<std::size_t>(k)] = b;
    boutonDate_[static_cast<std::size_t>(k)] = bouton;
    // A date fills three columns, for caption, box and button. The second date of a frame thus
    // starts at column 3, and the other rows span six columns in all.
    g->addWidget(b, ligne, colonne + 1);
    g->addWidget(bouton, ligne, colonne + 2);
  };
  auto remarque = [this](int k, QGridLayout* g, QWidget* parent) {
    g->addWidget(etiquetteRotation(QStringLiteral(" Observation"), parent), 2, 0, 1, 2, Qt::AlignTop);
    auto* r = new QTextEdit(parent);
    r->setObjectName(QStringLiteral("RichTextBox_%1").arg(k));
    // The save reads this box with toPlainText, so pasted formatting would be lost; it is refused
    // at entry instead.
    r->setAcceptRichText(false);
    // Tab has to leave the box for the focus order below to work; by default it would insert a tab
    // character.
    r->setTabChangesFocus(true);
    riche_[static_cast<std::size_t>(k)] = r;
    g->addWidget(r, 2, 2, 1, 4);
  };

  // The previous crop: the parcel's current crop, the start and remark of its latest crop, and
  // the day it ends.
  QGroupBox* precedente = cadreRotation(QStringLiteral("Culture précédente"), QStringLiteral("LotFrame1"), kFondPrecedente, this);
  auto* gp = new QGridLayout(precedente);
  auto* courante = new QLineEdit(precedente);
  courante->setObjectName(QStringLiteral("Text_3"));
  enLectureRotation(courante, 3975);
  courante->setEnabled(false);
  texte_[3] = courante;
  gp->addWidget(courante, 0, 0, 1, 6);
  date(0, gp, 1, 0, precedente);
  date(1, gp, 1, 3, precedente);
  // The first day of the previous crop is shown only, so its calendar button is disabled and
  // hidden too. Date 1 stays open to entry, because the save sends it as the previous crop's end.
  date_[0]->setEnabled(false);
  date_[0]->setFocusPolicy(Qt::NoFocus);
  boutonDate_[0]->setEnabled(false);
  boutonDate_[0]->hide();
  remarque(0, gp, precedente);
  riche_[0]->setReadOnly(true);
  riche_[0]->setFocusPolicy(Qt::NoFocus);

  // The new crop.
  QGroupBox* nouvelle = cadreRotation(QStringLiteral("Nouvelle culture"), QStringLiteral("Frame1"), kFondNouvelle, this);
  auto* gn = new QGridLayout(nouvelle);
  culture_ = new QComboBox(nouvelle);
  culture_->setObjectName(QStringLiteral("Combo1"));
  culture_->setEditable(true);
  // A crop that is not in the list can be typed and is saved as typed, since the save reads
  // currentText; NoInsert keeps it from being added to the choices.
  culture_->setInsertPolicy(QComboBox::NoInsert);
  culture_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  culture_->setMinimumWidth(ui::twipsEnPixels(3015));
  gn->addWidget(culture_, 0, 0, 1, 5);
  auto* plus = new QPushButton(QStringLiteral("+"), nouvelle);
  plus->setObjectName(QStringLiteral("CommandPlus_0"));
  plus->setFixedWidth(std::max(ui::twipsEnPixels(255), ui::largeurLegende(plus, plus->text())));
  gn->addWidget(plus, 0, 5);
  date(2, gn, 1, 0, nouvelle);
  date(3, gn, 1, 3, nouvelle);
  remarque(1, gn, nouvelle);

  auto* cadres = new QHBoxLayout;
  cadres->addWidget(precedente);
  cadres->addWidget(nouvelle);
  auto* racine = new QVBoxLayout(this);
  racine->addLayout(haut);
  racine->addLayout(cadres);
  calendrier_->placer(840, 0, 4215, 2775);
  calendrier_->raise();

  // Starts at 1 because box 0 is never typed in.
  for (int k = 1; k < 4; ++k) ui::installerChampDate(date_[static_cast<std::size_t>(k)]);
  // The focus order of the design.
  QWidget* ordre[] = {date_[1],        culture_,        date_[2],        riche_[1], plus,     boutonDate_[1],
                      boutonDate_[2], boutonDate_[3], date_[3],        enregistrer_};
  // Each call links one neighbour to the next, so ten widgets take nine calls, and they must run
  // in the order of the array.
  for (std::size_t i = 0; i + 1 < std::size(ordre); ++i) setTabOrder(ordre[i], ordre[i + 1]);
  connect(enregistrer_, &QPushButton::clicked, this, &PropExplParc_Cultures::Enregistrer);
}

void PropExplParc_Cultures::chargement() {
  MettreAuPremierPlan(45, 3330, 10560, 2835);
  culture_->clear();
  for (const std::string& libelle : lireLibelles(chemins::Cultures)) culture_->addItem(q(rognerDroite(libelle)));
  // The first crop of the list is proposed; with an empty list nothing is selected and the text is
  // cleared, leaving the user to type a crop.
  culture_->setCurrentIndex(culture_->count() > 0 ? 0 : -1);
  culture_->setEditText(culture_->count() > 0 ? culture_->itemText(0) : QString());
  ui::InitialiserSaisieDatee(calendrier_, date_[2]);
  // Only a box without a numeric value gets the default, so an end date already entered survives
  // another loading.
  if (valeurNumerique(date_[1]->texte().toStdString()) == 0) {
    QDate jour = QDate::fromString(partage::DateDuJour, QStringLiteral("dd/MM/yyyy"));
    // The program's shared date comes first; the fallback serves when its text does not parse as
    // day/month/year.
    if (!jour.isValid()) jour = qDateDuJour();
    // addDays works on the calendar, so a program date of 01/01 gives 31/12 of the year before.
    date_[1]->setTexteOuVider(jour.addDays(-1).toString(QStringLiteral("dd/MM/yyyy")));
  }
  date_[1]->setFocus(Qt::OtherFocusReason);
}

// Must run after chargement. The parcel is copied, so the save no longer depends on the register's
// boxes, which may be emptied or show another card by then.
void PropExplParc_Cultures::recevoirParcelle(const ParcelleTransmise& p) {
  parcelle_ = p;
  numero_->setText(QString::number(p.numero));
  texte_[0]->setText(p.ilot);
  texte_[1]->setText(p.parcelle);
  texte_[2]->setText(p.superficie);
  texte_[3]->setText(p.culture);
  // The parcel's latest crop: the one whose end this save writes.
  const CultureTrouvee derniere = derniereCulture(p.numero);
  if (derniere.numero > 0) {
    date_[0]->setTexteOuVider(q(rogner(derniere.culture.Du)));
    riche_[0]->setPlainText(q(observationAffichee(rognerDroite(derniere.culture.Observation))));
  } else {
    // A parcel without history clears both boxes, so that nothing from a parcel shown earlier
    // remains.
    date_[0]->vider();
    riche_[0]->clear();
  }
}

// No entry is checked here: whatever enregistrerCulture refuses or fails to write comes back as
// the message to show. `ecrit` separates the two kinds of failure: when it is false the button
// stays usable, and the user can correct the entries and save again.
void PropExplParc_Cultures::Enregistrer() {
  NouvelleCulture c;
  c.parcelle = parcelle_.numero;
  c.ilot = parcelle_.ilot.toStdString();
  c.nomParcelle = parcelle_.parcelle.toStdString();
  c.superficie = parcelle_.superficie.toStdString();
  c.culture = culture_->currentText().toStdString();
  c.du = date_[2]->texte().toStdString();
  c.au = date_[3]->texte().toStdString();
  c.observation = riche_[1]->toPlainText().toStdString();
  c.finPrecedente = date_[1]->texte().toStdString();
  int numero = 0;
  bool ecrit = false;
  if (const Resultat r = enregistrerCulture(c, numero, ecrit); !r) {
    ui::bip();
    ui::erreur(this, q(r.message), QStringLiteral("Rotation des cultures"));
    // Part of the save is written: saving again would store the crop twice.
    if (ecrit) enregistrer_->setEnabled(false);
    return;
  }
  // Reached only after a complete save. The register listens for this window's destruction and
  // then reloads, which is how the new crop appears there.
  ui::FermerFenetre(this);
}

}  // namespace korvel::references
