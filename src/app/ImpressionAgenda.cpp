/*
 * Prints the agenda entries of a period chosen by the user. The constructor builds the date boxes,
 * the buttons and a hidden grid with its headings, and chargement then proposes a default period.
 * On a click, imprimer checks the two dates, gathers the entries through entreesDeLaPeriode,
 * copies them into the grid and hands the grid to ImprimerGrille.
 */
#include "ImpressionAgenda.h"

#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "BoiteMasquee.h"
#include "Champs.h"
#include "Conversions.h"
#include "Dates.h"
#include "Grille.h"
#include "Impression.h"
#include "Messages.h"
#include "ReglesAgenda.h"
#include "Texte.h"
#include "NomsFenetres.h"

namespace korvel::app {

ImpressionAgenda::ImpressionAgenda(QWidget* parent) : ui::Feuille(parent) {
  setObjectName(ui::noms::kAgendaImpression);
  setWindowTitle("Trevane - Korvel - Impression de l'agenda");
  auto* racine = new QVBoxLayout(this);
  auto* periode = new QFormLayout;
  debut_ = new ui::BoiteMasquee(ui::kMasqueDate, this);
  debut_->setObjectName("MaskEdBoxDate_0");
  fin_ = new ui::BoiteMasquee(ui::kMasqueDate, this);
  fin_->setObjectName("MaskEdBoxDate_1");
  ui::installerChampDate(debut_);
  ui::installerChampDate(fin_);
  periode->addRow(" Du", debut_);
  periode->addRow(" Au", fin_);
  racine->addLayout(periode);
  auto* boutons = new QHBoxLayout;
  auto* imprimer = new QPushButton("Imprimer", this);
  imprimer->setObjectName("Command1");
  auto* fermer = new QPushButton("Fermer", this);
  fermer->setObjectName("CommandFermer");
  boutons->addWidget(imprimer);
  boutons->addWidget(fermer);
  racine->addLayout(boutons);
  // The explicit this-> is needed: the local button `imprimer` hides the method of that name.
  connect(imprimer, &QPushButton::clicked, this, [this] { this->imprimer(); });
  connect(fermer, &QPushButton::clicked, this, [this] { ui::FermerFenetre(this); });

  // The list is printed from a grid that is never shown.
  grille_ = new ui::Grille(this);
  grille_->setObjectName("Grid1bis");
  grille_->hide();
  // Same column order as the rows built in imprimer. Column 0, without heading or width, takes the
  // entry number.
  const char* titres[] = {"", "Date", "Genre", "Objet", "Animal", "Lot", "Observation"};
  const int largeurs[] = {0, 1100, 1500, 2800, 2200, 2400, 5000};
  grille_->setColonnes(7);
  for (int c = 0; c < 7; ++c) {
    grille_->setTexte(0, c, titres[c]);
    grille_->setLargeurColonne(c, largeurs[c]);
  }
}

void ImpressionAgenda::chargement() {
  MettreAuPremierPlan(3000, 3000, 4200, 2000);
  const QDate aujourdhui = qDateDuJour();
  // From the first of the current month to the end of the year: on 15/05/2024, 01/05/2024 to
  // 31/12/2024.
  debut_->setTexte(QDate(aujourdhui.year(), aujourdhui.month(), 1).toString("dd/MM/yyyy"));
  fin_->setTexte(QDate(aujourdhui.year(), 12, 31).toString("dd/MM/yyyy"));
}

bool ImpressionAgenda::imprimer() {
  const std::string debut = debut_->texte().toStdString(), fin = fin_->texte().toStdString();
  // The keys put the year first, so comparing them as text follows the calendar; as typed,
  // 02/01/2025 would sort before 31/12/2024. Equal dates pass and give a one-day period.
  if (!datePresente(debut) || !datePresente(fin) || cleDate(debut) > cleDate(fin)) {
    ui::refuser(debut_, "Dates non concordantes", "Consultations - Dates Début et Fin");
    return false;
  }
  // Sorted by date, entries of the same day in file order, deleted ones left out.
  const auto entrees = app::entreesDeLaPeriode(debut, fin);
  std::vector<QStringList> lignes;
  for (const auto& [n, e] : entrees)
    lignes.push_back({QString::number(n), QString::fromStdString(rogner(e.DateRdv)), QString::fromStdString(rogner(e.Genre)),
                      QString::fromStdString(rogner(e.Objet)), QString::fromStdString(rogner(e.Animal)),
                      QString::fromStdString(rogner(e.Lot)), QString::fromStdString(rogner(e.Observation))});
  // One row more than the entries, for the headings in row 0.
  grille_->setLignes(static_cast<int>(lignes.size()) + 1);
  grille_->remplir(lignes);
  ui::OptionsImpression options;
  options.imprimerColonne0 = false;
  ui::ImprimerGrille(*grille_, "Agenda du " + debut_->texte() + " au " + fin_->texte() + " - ", options, this);
  return true;
}

}  // namespace korvel::app
