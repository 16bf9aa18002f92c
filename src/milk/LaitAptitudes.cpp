/*
 * Builds the entry form in code and turns its fields into a batch of records for the ewes held by
 * the Lait window. On loading, chargement places the window, prepares the date field and fills the
 * list of criteria; a click in that list copies its text into the aptitude field. Valider then
 * works in two stages: planifierAptitudes makes a plan from the fields and the ewes, and
 * executerAptitudes carries it out. plan_ and faites_ outlive the click, and they decide whether
 * the next one starts afresh or resumes.
 */
#include "FenetresTypes.h"
#include "LaitAptitudes.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>

#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "Champs.h"
#include "Chemins.h"
#include "Conversions.h"
#include "Lait.h"
#include "Listes.h"
#include "Messages.h"
#include "AnnuaireFenetres.h"
#include "Texte.h"
#include "NomsFenetres.h"

namespace korvel::lait {
namespace {

// Twips, 1440 to the inch: at 96 dpi the width 7665 is 511 pixels and the height 3150 is 210.
constexpr int kGaucheAptitudes = 45, kHautAptitudes = 330, kLargeurAptitudes = 7665, kHauteurAptitudes = 3150;
const QColor kFondAptitudes(250, 235, 167);
const QColor kFondCadreListe(255, 192, 128);
const QColor kEncreCadreListe(0, 0, 128);
const QColor kFondEtiquettesAptitudes(254, 250, 224);

}  // namespace

LaitAptitudes::LaitAptitudes(QWidget* parent) : ui::Feuille(parent) {
  setObjectName(kAptitudes);
  setWindowTitle(kTitreAptitudes);
  ui::sansReduireNiAgrandir(this);
  ui::colorer(this, kFondAptitudes, Qt::black);

  // The criteria.
  auto* cadre = new QGroupBox(QStringLiteral("Aptitudes et Performances"), this);
  cadre->setObjectName(QStringLiteral("Frame"));
  cadre->setFont(ui::policeCadre(font()));
  ui::colorer(cadre, kFondCadreListe, kEncreCadreListe);
  ui::placerControle(cadre, 0, 0, 3375, 3135);
  liste_ = new QListWidget(cadre);
  liste_->setObjectName(QStringLiteral("List1"));
  liste_->setFont(font());
  ui::placerControle(liste_, 240, 360, 2640, 2595);
  auto* plus = new QPushButton(QStringLiteral("+"), cadre);
  plus->setObjectName(QStringLiteral("Command1"));
  {
    QFont f = font();
    f.setPointSize(12);
    f.setBold(true);
    plus->setFont(f);
  }
  ui::placerSelonLegende(plus, 3000, 2640, 255, 300, plus->text());
  // No editor of the milk aptitudes exists: the button does nothing.
  plus->setEnabled(false);

  // The aptitude being entered.
  auto* saisie = new QGroupBox(QStringLiteral("Enregistrement"), this);
  saisie->setObjectName(QStringLiteral("AptitudesFrame1"));
  saisie->setFont(ui::policeCadre(font()));
  ui::colorer(saisie, kFondAptitudes, Qt::black);
  ui::placerControle(saisie, 3480, 0, 4095, 3015);
  const char* legendes[4] = {" Date", " Aptitude", " Niveau", " Observation"};
  QFont gras = font();
  gras.setBold(true);
  for (int i = 0; i < 4; ++i) {
    auto* l = new QLabel(QString::fromUtf8(legendes[i]), saisie);
    l->setObjectName(QStringLiteral("AptitudesLabel%1").arg(i + 1));
    l->setFont(gras);
    ui::colorer(l, kFondEtiquettesAptitudes, Qt::black);
    // Rows are 480 twips apart, so the labels fall at 360, 840, 1320 and 1800, the same tops as
    // the four fields created below; move one and the other must follow.
    ui::placerSelonLegende(l, 120, 360 + 480 * i, 1215, 255, l->text());
  }
  date_ = new ui::BoiteMasquee(QString::fromLatin1(ui::kMasqueDate), saisie);
  date_->setObjectName(QStringLiteral("MaskEdBoxDate_0"));
  date_->setFont(font());
  ui::placerControle(date_, 1320, 360, 1095, 285);
  // The sample has eleven characters, one more than a day/month/year date of ten, so a wide font
  // does not cut the date.
  date_->setMinimumWidth(date_->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")));
  auto* boutonDate = new QPushButton(QStringLiteral("..."), saisie);
  boutonDate->setObjectName(QStringLiteral("CommandDate_0"));
  boutonDate->setToolTip(QStringLiteral("Calendrier"));
  boutonDate->setFont(font());
  ui::placerSelonLegende(boutonDate, 2400, 360, 495, 375, boutonDate->text());
  aptitude_ = new QLineEdit(saisie);
  aptitude_->setObjectName(QStringLiteral("Text1"));
  aptitude_->setFont(font());
  // Disabled so that the text can come only from a click in the list, never from typing.
  aptitude_->setEnabled(false);
  aptitude_->setFrame(false);
  {
    QPalette p = aptitude_->palette();
    p.setColor(QPalette::Base, QColor(224, 224, 224));
    p.setColor(QPalette::Disabled, QPalette::Base, QColor(224, 224, 224));
    // A disabled field paints with the Disabled colour group; without this the criterion would
    // show in the style's greyed colour instead of black.
    p.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
    aptitude_->setPalette(p);
  }
  ui::placerControle(aptitude_, 1320, 840, 2640, 285);
  niveau_ = new QLineEdit(saisie);
  niveau_->setObjectName(QStringLiteral("TextNb_0"));
  niveau_->setFont(font());
  ui::placerControle(niveau_, 1320, 1320, 375, 285);
  niveau_->setMinimumWidth(niveau_->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 8);
  observation_ = new QTextEdit(saisie);
  observation_->setObjectName(QStringLiteral("RichTextBox1"));
  observation_->setFont(font());
  // Pasted text loses its formatting here, in keeping with lireSaisie, which reads plain text
  // only.
  observation_->setAcceptRichText(false);
  observation_->setTabChangesFocus(true);
  ui::placerControle(observation_, 1320, 1800, 2655, 615);
  auto* valider = new QPushButton(QStringLiteral("Valider"), saisie);
  valider->setObjectName(QStringLiteral("AptitudesCommand1_0"));
  valider->setFont(font());
  ui::colorer(valider, QColor(192, 255, 192), Qt::black);
  {
    QPalette p = valider->palette();
    p.setColor(QPalette::Button, QColor(192, 255, 192));
    valider->setPalette(p);
  }
  ui::placerSelonLegende(valider, 2760, 2520, 1215, 375, valider->text());

  // Created after the two group boxes, so it is stacked above them and can cover them when it
  // opens. The index 0 given to lier and brancher pairs the date field with its button.
  calendrier_ = new ui::FrameCalendrier(this);
  calendrier_->placer(360, 0, 4095, 2775);
  calendrier_->garderIndexPropre();
  calendrier_->lier(0, date_);
  calendrier_->brancher(boutonDate, 0);

  ui::installerChampDate(date_);
  ui::installerChampNombre(niveau_);
  ui::equiper(niveau_)->surSortie([this] { controlerNiveau(); });

  // itemClicked answers the mouse only: moving through the list with the arrow keys leaves the
  // aptitude field as it was.
  connect(liste_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (item) aptitude_->setText(item->text());
  });
  connect(valider, &QPushButton::clicked, this, &LaitAptitudes::Valider);
}

void LaitAptitudes::chargement() {
  MettreAuPremierPlan(kGaucheAptitudes, kHautAptitudes, kLargeurAptitudes, kHauteurAptitudes);
  ui::InitialiserSaisieDatee(calendrier_, date_);
  RemplirAptitudes();
}

bool LaitAptitudes::event(QEvent* e) {
  // Refilling drops the list's selection, but aptitude_ holds its own copy of the text, so a
  // criterion already picked survives a trip to another window.
  if (e->type() == QEvent::WindowActivate) RemplirAptitudes();
  return ui::Feuille::event(e);
}

void LaitAptitudes::RemplirAptitudes() {
  // Runs at loading and at each activation, so without clearing first the criteria would pile up.
  liste_->clear();
  for (const EnrProposition& p : lireListe(chemins::PerfLait)) liste_->addItem(q(rognerDroite(p.Libelle)));
}

// Called when the level field is left. The wrong text is quoted in the message and stays in the
// field for correction; the focus is asked back after the message.
void LaitAptitudes::controlerNiveau() {
  if (entierArrondi(niveau_->text().toStdString())) return;
  ui::erreur(this, q(messageNombreIncorrect(kNomNiveau, niveau_->text().toStdString())),
             QString::fromUtf8(kTitreEnregistrementLait));
  ui::equiper(niveau_)->reprendreFocus();
}

SaisieAptitude LaitAptitudes::lireSaisie() const {
  SaisieAptitude s;
  s.date = date_->texte().toStdString();
  s.aptitude = aptitude_->text().toStdString();
  s.niveau = niveau_->text().toStdString();
  s.observation = observationStockee(observation_->toPlainText().toStdString());
  return s;
}

// A plan still held means that an earlier click stopped on a failed write: if 3 records of 10 were
// done, this click skips the planning and goes on with the other 7. The fields are not read again
// in that case, so the batch keeps one set of values.
void LaitAptitudes::Valider() {
  if (!plan_) {
    // With no Lait window open the cast gives null, and the planning receives an empty list of
    // ewes.
    auto* lait = qobject_cast<Lait*>(ui::fenetre(ui::noms::kLait));
    PlanAptitudes plan;
    if (Resultat r = planifierAptitudes(lireSaisie(), lait ? lait->brebisConcernees() : std::vector<BrebisLait>{}, plan);
        !r) {
      ui::erreur(this, q(r.message), QString::fromUtf8(kTitreEnregistrementLait));
      niveau_->setFocus(Qt::OtherFocusReason);
      return;
    }
    // Stored only once the planning has succeeded, so a refused entry is read again in full at the
    // next click.
    plan_ = std::move(plan);
    faites_ = 0;
  }
  if (Resultat r = executerAptitudes(*plan_, faites_); !r) {
    ui::erreur(this, q(r.message), QString::fromUtf8(kTitreEnregistrementLait));
    return;
  }
  // Forgetting the finished plan is what makes the next click read the fields again; they are not
  // cleared, so their values can serve once more.
  plan_.reset();
  faites_ = 0;
}

}  // namespace korvel::lait
