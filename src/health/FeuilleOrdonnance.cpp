/*
 * Builds the prescription form and carries a medicine line from the catalogue, through the boxes,
 * to the file and the grid of the intervention sheet. One constructor and one save serve the four
 * windows, steered by a VarianteOrdonnance. The indexes of choix_, nombres_, textes_ and dates_
 * tie the methods together: AfficherMedicament and AfficherLigneOrdonnance fill the boxes by
 * index, ligneDesBoites reads them back by the same index. activation runs at loading and on a
 * return to the window that retour_ accepts, and reloads the lists before a saved line is shown. A
 * save writes the file first, then tells the host sheet, then closes.
 */
#include "FenetresTypes.h"
#include "FeuilleOrdonnance.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "Catalogue.h"
#include "Champs.h"
#include "Conversions.h"
#include "Dates.h"
#include "FeuilleInterventionSaisie.h"
#include "Grille.h"
#include "HoteOrdonnance.h"
#include "Messages.h"
#include "ModeleLibelles.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "ReglesOrdonnance.h"
#include "ReproInterventionsCons.h"
#include "RetourFenetre.h"
#include "Sanitaire.h"
#include "Texte.h"
#include "NomsFenetres.h"

namespace korvel::sanitaire {
namespace {

const QColor kFondOrdonnance(0, 100, 150);
const QColor kBleuEtiquetteOrdonnance(0, 130, 190);
// Width and height are in twips, like the coordinates given to placerControle; the constructor
// converts them to pixels for the fixed size.
constexpr int kLargeurOrdonnance = 6615;
constexpr int kHauteurOrdonnance = 10395;

// A label of the array Label1: white bold text on blue.
QLabel* etiquetteOrdonnance(QWidget* parent, int index, const QString& texte, int gauche, int haut, int largeur) {
  // The index only makes the object name (Label1_0, Label1_1...); the height is the same 255 twips
  // for each label.
  QLabel* l = ui::etiquetteGrasse(parent, QStringLiteral("Label1_%1").arg(index), texte, kBleuEtiquetteOrdonnance);
  ui::placerControle(l, gauche, haut, largeur, 255);
  return l;
}

// The rows of a pick list or of the medicines list, as the list model takes them.
template <class Source, class Texte, class Numero>
std::vector<ui::ModeleLibelles::Ligne> lignesOrdonnance(const std::vector<Source>& rangs, Texte texte, Numero numero) {
  // Row order follows the source, so row n of the model is element n of the list read. The number
  // travels with the text: AfficherMedicament gets it back through Qt::UserRole and needs no copy
  // of the list.
  std::vector<ui::ModeleLibelles::Ligne> lignes;
  lignes.reserve(rangs.size());
  for (const Source& r : rangs) lignes.push_back({q(texte(r)), numero(r)});
  return lignes;
}

// A consultation sheet: a saved line rewritten in place, every pick list taking typed text.
VarianteOrdonnance varianteConsultation(const QString& nom, const QString& titre, const QString& hote) {
  // Values are positional and must follow the field order of VarianteOrdonnance: suffixe false,
  // consultation true, dateIntervention false. The six true flags are needed by
  // AfficherLigneOrdonnance, which puts the stored text in each box with setEditText, and that has
  // no effect on a box that is not editable.
  return {nom, titre, false, hote, true, false, {true, true, true, true, true, true}, 2280, 4680};
}

}  // namespace

// Built on the first call and shared afterwards; the form keeps its own copy. In the flags,
// indexes 2 and 3 (unit and "par") are false, so those two boxes accept only a row of their list,
// while the other four also take typed text.
const VarianteOrdonnance& varianteSanitaire() {
  static const VarianteOrdonnance v{kPrescriptions,
                                    QStringLiteral("Trevane - Korvel - Sanitaire - Prescriptions"),
                                    true,
                                    kInterventions,
                                    false,
                                    true,
                                    {true, true, false, false, true, true},
                                    2160,
                                    2400};
  return v;
}

// No box takes typed text here: when a reload no longer finds what a box showed,
// ChargerListesOrdonnance falls back to the first row, or to nothing for the supplier. With
// dateIntervention false, the treatment dates are left to the user.
const VarianteOrdonnance& varianteRepro() {
  static const VarianteOrdonnance v{kReproPrescriptions,
                                    QStringLiteral("Trevane - Korvel - Reproduction - Prescriptions"),
                                    false,
                                    kReproInterventions,
                                    false,
                                    false,
                                    {false, false, false, false, false, false},
                                    2160,
                                    4680};
  return v;
}

// Saves go back to the grid of the consultation sheet named as host, not to the entry sheet.
const VarianteOrdonnance& varianteSanitaireCons() {
  static const VarianteOrdonnance v = varianteConsultation(
      kPrescriptionsCons, QStringLiteral("Trevane - Korvel - Sanitaire - Prescriptions (Consultation)"),
      kInterventionsCons);
  return v;
}

const VarianteOrdonnance& varianteReproCons() {
  static const VarianteOrdonnance v = varianteConsultation(
      kReproPrescriptionsCons, QStringLiteral("Trevane - Korvel - Repro - Prescriptions (Consultation)"),
      kReproInterventionsCons);
  return v;
}

// Creates every control in code, at twip coordinates, and records it in the array slot the other
// methods use. Lists stay empty until chargement, and no file is read here. Changing an index
// means changing AfficherMedicament, AfficherLigneOrdonnance and ligneDesBoites together.
FeuilleOrdonnance::FeuilleOrdonnance(const VarianteOrdonnance& variante, QWidget* parent)
    : ui::Feuille(parent), variante_(variante) {
  setObjectName(variante_.nom);
  setWindowTitle(variante_.titre);
  ui::colorer(this, kFondOrdonnance);

  liste_ = new QListView(this);
  liste_->setObjectName(QStringLiteral("List0"));
  // The catalogue comes sorted by name: the list keeps that order.
  medicaments_ = new ui::ModeleLibelles(liste_);
  liste_->setModel(medicaments_);
  liste_->setUniformItemSizes(true);
  liste_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ui::placerControle(liste_, 960, 240, 3495, 2400);
  // Filling is tied to a mouse click: moving through the list with the arrow keys changes the
  // current row but leaves the boxes alone.
  connect(liste_, &QListView::clicked, this, [this] { AfficherMedicament(); });
  auto* catalogue = new QPushButton(QStringLiteral("+"), this);
  catalogue->setObjectName(QStringLiteral("Commandplus0"));
  ui::placerControle(catalogue, 4680, 2400, 255, 255);
  connect(catalogue, &QPushButton::clicked, this, [this] { OuvrirCatalogue(); });

  // Labels are numbered in the order of the legende calls, so a label inserted in the middle
  // shifts the object name of each one after it.
  int etiquette = 0;
  auto legende = [&](const QString& t, int g, int h, int l) { return etiquetteOrdonnance(this, etiquette++, t, g, h, l); };
  auto texte = [&](int i, int g, int h, int l, int max) {
    auto* b = new QLineEdit(this);
    b->setObjectName(QStringLiteral("Text_%1").arg(i));
    b->setMaxLength(max);
    ui::placerControle(b, g, h, l, 285);
    ui::installerChampTexte(b);
    textes_[static_cast<std::size_t>(i)] = b;
  };
  auto nombre = [&](int i, int g, int h, int l, int max) {
    auto* b = new QLineEdit(this);
    b->setObjectName(QStringLiteral("TextNb_%1").arg(i));
    b->setMaxLength(max);
    ui::placerControle(b, g, h, l, 285);
    ui::installerChampNombre(b);
    nombres_[static_cast<std::size_t>(i)] = b;
  };
  auto choix = [&](int i, int g, int h, int l) {
    auto* c = new QComboBox(this);
    c->setObjectName(QStringLiteral("Combo1_%1").arg(i));
    c->setEditable(variante_.saisieLibre[static_cast<std::size_t>(i)]);
    // The combo box is the parent of its model, which therefore goes away with it; the array only
    // keeps a pointer for the reloads.
    modelesChoix_[static_cast<std::size_t>(i)] = new ui::ModeleLibelles(c);
    c->setModel(modelesChoix_[static_cast<std::size_t>(i)]);
    // By default Qt adds typed text to the list when Enter is pressed. NoInsert keeps the rows
    // equal to what was read from the files, while currentText still returns the typed text.
    if (c->isEditable()) c->setInsertPolicy(QComboBox::NoInsert);
    ui::placerControle(c, g, h, l, 315);
    choix_[static_cast<std::size_t>(i)] = c;
    // The "+" beside each pick list has no action here.
    auto* plus = new QPushButton(QStringLiteral("+"), this);
    plus->setObjectName(QStringLiteral("Commandplus_%1").arg(i));
    ui::placerControle(plus, 5280, h, 255, 255);
  };
  auto date = [&](int i, int g, int h) {
    auto* d = new ui::BoiteMasquee(QString::fromLatin1(ui::kMasqueDate), this);
    d->setObjectName(QStringLiteral("MaskEdBoxDate_%1").arg(i));
    ui::placerControle(d, g, h, 1095, 285);
    ui::installerChampDate(d);
    dates_[static_cast<std::size_t>(i)] = d;
  };

  legende(QStringLiteral(" Nom"), 120, 2880, 1455);
  texte(0, 1680, 2880, 3500, 40);
  legende(QStringLiteral(" Matière active"), 120, 3240, 1455);
  texte(1, 1680, 3240, 3480, 40);
  // Name and active substance are display only: they come from the catalogue or from the saved
  // line, and ligneDesBoites still reads them although the boxes are disabled.
  textes_[0]->setEnabled(false);
  textes_[1]->setEnabled(false);
  for (QLineEdit* b : {textes_[0], textes_[1]}) {
    QPalette p = b->palette();
    p.setColor(QPalette::Base, QColor(224, 224, 224));
    p.setColor(QPalette::Disabled, QPalette::Base, QColor(224, 224, 224));
    // A disabled box would otherwise draw its text in the greyed colour of the style; black keeps
    // it readable on the grey base.
    p.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
    b->setPalette(p);
  }
  legende(QStringLiteral(" Administration"), 120, 3600, 1455);
  choix(0, 1680, 3600, 3495);
  legende(QStringLiteral(" Conditionnement"), 120, 3960, 1455);
  choix(1, 1680, 3960, 3495);
  legende(QStringLiteral(" Posologie :"), 120, 4440, 1095);
  legende(QStringLiteral("Qté"), 1560, 4440, 435);
  nombre(0, 2040, 4440, 600, 30);
  legende(QStringLiteral("Unité"), 3360, 4440, 675);
  choix(2, 4080, 4440, 1095);
  legende(QStringLiteral(" par"), 2880, 4800, 555);
  choix(3, 3480, 4800, 1695);
  legende(QStringLiteral(" Fréquence :"), 120, 5040, 1095);
  nombre(1, 360, 5400, 600, 30);
  legende(QStringLiteral("par jour"), 1005, 5400, 855);
  options_[0] = new QRadioButton(QStringLiteral("pendant"), this);
  options_[0]->setObjectName(QStringLiteral("Option1_0"));
  ui::placerControle(options_[0], 2160, 5160, 975, 255);
  options_[1] = new QRadioButton(QStringLiteral("tous les"), this);
  options_[1]->setObjectName(QStringLiteral("Option1_1"));
  ui::placerControle(options_[1], 2160, 5520, 975, 255);
  // The two radio buttons share a parent, so checking one unchecks the other, and one is checked
  // from the start. That is why ligneDesBoites only has to look at options_[0].
  options_[0]->setChecked(true);
  nombre(2, 3360, 5280, 600, 30);
  legende(QStringLiteral("jours"), 4005, 5280, 615);
  legende(QStringLiteral(" Rémanence lait (jours)"), 120, 5880, 1995);
  nombre(3, 2160, 5880, 360, 30);
  legende(QStringLiteral(" Rémanence viande (jours)"), 2640, 5880, 2475);
  nombre(4, 5160, 5880, 360, 30);
  legende(QStringLiteral(" Traites éliminées"), 120, 6240, 1995);
  nombre(5, 2160, 6240, 360, 30);
  usages_[0] = new QCheckBox(QStringLiteral("Préventif"), this);
  usages_[0]->setObjectName(QStringLiteral("Check1_0"));
  ui::placerControle(usages_[0], 2760, 6240, 1215, 255);
  usages_[1] = new QCheckBox(QStringLiteral("Curatif"), this);
  usages_[1]->setObjectName(QStringLiteral("Check1_1"));
  ui::placerControle(usages_[1], 4320, 6240, 1215, 255);
  // Unlike the radio buttons, the two uses are independent: both or neither can be checked, and
  // codeUsage receives the two states.
  usages_[1]->setChecked(true);
  for (QWidget* w : {static_cast<QWidget*>(options_[0]), static_cast<QWidget*>(options_[1]),
                     static_cast<QWidget*>(usages_[0]), static_cast<QWidget*>(usages_[1])})
    ui::colorer(w, kBleuEtiquetteOrdonnance);
  legende(QStringLiteral(" Indications"), 120, 6600, 1455);
  choix(4, 1680, 6600, 3495);
  legende(QStringLiteral(" Fournisseur"), 120, 7080, 1455);
  choix(5, 1680, 7080, 3495);
  legende(QStringLiteral(" Facture"), 120, 7560, 1455);
  texte(2, 1680, 7560, 1065, 10);
  legende(QStringLiteral(" Date achat"), 2880, 7560, 1935);
  date(0, 4920, 7560);
  legende(QStringLiteral(" Coût unitaire"), 120, 8040, 1455);
  nombre(6, 1680, 8040, 1065, 10);
  legende(QStringLiteral(" Qté totale"), 2880, 8040, 1935);
  nombre(7, 4920, 8040, 1080, 10);
  legende(QStringLiteral(" Péremption"), 120, 8520, 1455);
  date(1, 1680, 8520);
  legende(QStringLiteral(" Début Traitement"), 3285, 8520, 1605);
  date(2, 4920, 8520);
  legende(QStringLiteral(" Fin Traitement"), 120, 9000, 1455);
  date(3, 1680, 9000);
  legende(QStringLiteral(" Rappel"), 3285, 9000, 1605);
  date(4, 4920, 9000);
  legende(QStringLiteral(" Observations"), 360, 9360, 1455);
  observations_ = new QPlainTextEdit(this);
  observations_->setObjectName(QStringLiteral("RichTextBox1"));
  ui::placerControle(observations_, 360, 9600, 4575, 735);
  enregistrer_ = new QPushButton(QStringLiteral("Enregistrer"), this);
  enregistrer_->setObjectName(QStringLiteral("Command1"));
  ui::placerControle(enregistrer_, 5280, 9720, 1095, 375);
  connect(enregistrer_, &QPushButton::clicked, this, [this] { EnregistrerOrdonnance(); });

  // The calendar frame, hidden until a calendar button beside a date box shows it.
  calendrier_ = new ui::FrameCalendrier(this);
  // The frame is created after the boxes, which stacks it above them. Its height of 2775 matters
  // for the place chosen: from 4680 it ends at 7455, just above the first date row at 7560, and
  // from 2400 it ends at 5175.
  calendrier_->placer(variante_.gaucheCalendrier, variante_.hautCalendrier, 4095, 2775);
  // Left and top of the button for dates_[0] to dates_[4], in that order. Each sits at the right
  // edge of its box: box 1 starts at 1680 and is 1095 wide, so it ends at 2775, and its button
  // starts at 2760.
  const int placesBoutons[5][2] = {{6000, 7560}, {2760, 8520}, {6000, 8520}, {2760, 9000}, {6000, 9000}};
  std::array<QPushButton*, 5> boutonsDate{};
  for (int i = 0; i < 5; ++i) {
    auto* bouton = new QPushButton(QStringLiteral("..."), this);
    bouton->setObjectName(QStringLiteral("CommandDate_%1").arg(i));
    bouton->setToolTip(QStringLiteral("Calendrier"));
    ui::placerControle(bouton, placesBoutons[i][0], placesBoutons[i][1], 495, 375);
    // Button i, box i and calendar index i must stay the same number, or a chosen date would land
    // in another box.
    calendrier_->lier(i, dates_[static_cast<std::size_t>(i)]);
    calendrier_->brancher(bouton, i);
    boutonsDate[static_cast<std::size_t>(i)] = bouton;
  }
  // Only the health entry sheet recalculates on leaving a box; on the other sheets the end date
  // changes only by hand or by loading a saved line.
  if (variante_.dateIntervention) {
    // Leaving the start holding a date, or the days, works out the end (after the date check).
    ui::equiper(dates_[2])->surSortie([this] { CalculerFinTraitement(); });
    ui::equiper(nombres_[2])->surSortie([this] { CalculerFinTraitement(); });
  }

  // The buttons were not kept in an array, so they are found by the object name given in the choix
  // lambda; the names must match.
  auto plus = [this](int i) { return findChild<QWidget*>(QStringLiteral("Commandplus_%1").arg(i)); };
  QWidget* ordre[] = {choix_[0],   choix_[1],   nombres_[0], choix_[2],   choix_[3],   nombres_[1],   nombres_[2],
                      nombres_[3], nombres_[4], nombres_[5], choix_[4],   choix_[5],   textes_[2],    dates_[0],
                      nombres_[6], nombres_[7], dates_[1],   dates_[2],   dates_[3],   dates_[4],     observations_,
                      enregistrer_, liste_,     plus(5),     plus(4),     plus(3),     plus(2),       plus(1),
                      options_[0], options_[1], usages_[0],  usages_[1],  plus(0),     boutonsDate[0], boutonsDate[1],
                      boutonsDate[2], boutonsDate[3], boutonsDate[4], catalogue};
  // setTabOrder links two widgets at a time, so the whole path is made by chaining neighbours,
  // from the administration box to the catalogue button. A new control has to be put in the array
  // to have a chosen place in it.
  for (std::size_t i = 1; i < std::size(ordre); ++i) setTabOrder(ordre[i - 1], ordre[i]);

  // Until this point retour_ is null, which event tests before using it.
  retour_ = new ui::RetourFenetre(this);
  setFixedSize(ui::twipsEnPixels(kLargeurOrdonnance), ui::twipsEnPixels(kHauteurOrdonnance));
}

// Places the window, sets the calendar on the current date, then empties the pick lists so that
// the first reload finds no earlier text to restore and takes the defaults: first row for the
// first five, nothing for the supplier.
void FeuilleOrdonnance::chargement() {
  MettreAuPremierPlan(2000, 500, kLargeurOrdonnance, kHauteurOrdonnance);
  if (variante_.suffixe) setWindowTitle(variante_.titre + partage::SuffixeTitre);
  calendrier_->montrerDate(QDate::fromString(partage::DateDuJour, QStringLiteral("dd/MM/yyyy")));
  // The first boxes are set by the loading itself: the activation that follows only repeats it.
  for (QComboBox* c : choix_) c->setCurrentIndex(-1);
  activation();
}

// Only a window activation that retour_ accepts triggers the reload. The event goes on to the base
// class in every case, so normal handling is not lost.
bool FeuilleOrdonnance::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && retour_ && retour_->activation(false)) activation();
  return ui::Feuille::event(e);
}

// Does nothing more when no window comes back. The connection uses a member function because
// Qt::UniqueConnection does not work with a lambda; with it, pressing "+" again while the same
// catalogue is open does not add a second call at its closing.
void FeuilleOrdonnance::OuvrirCatalogue() {
  QWidget* catalogue = ui::OuvrirFenetre(ui::noms::kPropSanitMedicaments);
  if (!catalogue) return;
  // When the catalogue closes, the desktop hands the keyboard to the window of its choice (the
  // health window behind, or none): this sheet takes it back, and its activation reads the
  // catalogue again, the medicines just added included.
  connect(catalogue, &QObject::destroyed, this, &FeuilleOrdonnance::RetourDuCatalogue, Qt::UniqueConnection);
}

void FeuilleOrdonnance::RetourDuCatalogue() {
  // The catalogue may be closed after this sheet was hidden; focus is then not asked for.
  if (!isVisible()) return;
  // focusWidget gives the child that last had the focus in this window, so the user returns to the
  // box being filled; the medicines list serves when there was none.
  ui::donnerFocus(focusWidget() ? focusWidget() : liste_);
}

// Entry sheets stop after the lists, so what was entered stays. A consultation sheet goes on to
// refill its boxes from the file, and does so after the reload so that the stored texts have the
// last word over the defaults chosen there.
void FeuilleOrdonnance::activation() {
  ChargerListesOrdonnance();
  if (!variante_.consultation) return;
  // A consultation sheet takes the line NumOrdoCourant names when it is a saved line, else it
  // shows again the line it kept.
  if (ligneEnregistreeExiste(partage::NumOrdoCourant)) ligne_ = partage::NumOrdoCourant;
  // ligne_ stays 0 as long as no saved line has been named; the boxes then keep the defaults and a
  // save writes nothing.
  if (ligne_ > 0) AfficherLigneOrdonnance(ligne_);
}

// Notes the text and row of each box, replaces the rows, then finds the text again. For example, a
// box showing "ml" at row 3 is set to row 4 if a new entry has pushed "ml" down by one.
void FeuilleOrdonnance::ChargerListesOrdonnance() {
  std::array<QString, 6> textes;
  std::array<int, 6> rangs{};
  for (std::size_t i = 0; i < 6; ++i) {
    // Text and row are taken before any model is replaced, since afterwards the old row number
    // would point into the new list.
    textes[i] = choix_[i]->currentText();
    rangs[i] = choix_[i]->currentIndex();
  }
  const ListesOrdonnance listes = lireListesOrdonnance();
  for (std::size_t i = 0; i < 6; ++i) {
    QComboBox* c = choix_[i];
    modelesChoix_[i]->remplacer(lignesOrdonnance(
        listes.choix[i], [](const ChoixOrdonnance& r) { return r.libelle; },
        [](const ChoixOrdonnance& r) { return r.numero; }));
    // What the box showed: its row when still listed, else its typed text where it takes text,
    // else the first row (the supplier stays empty).
    int rang = -1;
    if (!textes[i].isEmpty()) {
      // The old row is tried before the search so that, when two rows carry the same text, the one
      // chosen by the user is kept; findText would return the first.
      if (rangs[i] >= 0 && rangs[i] < c->count() && c->itemText(rangs[i]) == textes[i])
        rang = rangs[i];
      else
        rang = c->findText(textes[i], Qt::MatchExactly | Qt::MatchCaseSensitive);
    }
    if (rang >= 0) {
      c->setCurrentIndex(rang);
    } else if (c->isEditable() && !textes[i].isEmpty()) {
      // The row is cleared before the text is put back, so the box does not claim a list row that
      // differs from what it shows.
      c->setCurrentIndex(-1);
      c->setEditText(textes[i]);
    } else {
      // Also reached when the box was empty: a box cleared by the user comes back on its first row
      // after a reload, except the supplier (index 5), which stays empty. An empty list gives -1.
      c->setCurrentIndex(i < 5 && c->count() > 0 ? 0 : -1);
    }
  }
  medicaments_->remplacer(lignesOrdonnance(
      listes.medicaments, [](const MedicamentCatalogue& m) { return m.nom; },
      [](const MedicamentCatalogue& m) { return m.numero; }));
}

// Reads the medicine again from its number, not from the list, and leaves the boxes untouched if
// no row is current or the reading fails. The reminder date, dates_[4], is not part of the
// catalogue data and keeps its value.
void FeuilleOrdonnance::AfficherMedicament() {
  const QModelIndex choisi = liste_->currentIndex();
  if (!choisi.isValid()) return;
  EnrPropMedic m;
  if (!lireMedicament(choisi.data(Qt::UserRole).toInt(), m)) return;
  auto mettre = [](QLineEdit* b, const std::string& s) { b->setText(q(rogner(s))); };
  mettre(textes_[0], m.Nom);
  mettre(textes_[1], m.MatiereActive);
  mettre(nombres_[0], m.Quantite);
  mettre(nombres_[1], m.FoisParJour);
  mettre(nombres_[2], m.Jours);
  mettre(nombres_[3], m.RemanenceLait);
  mettre(nombres_[4], m.RemanenceViande);
  mettre(nombres_[5], m.TraitesEliminees);
  ui::afficherTexteEntier(textes_[2], q(rogner(m.Facture)), 10);
  mettre(nombres_[6], m.CoutUnitaire);
  mettre(nombres_[7], m.QuantiteTotale);
  dates_[0]->setTexteOuVider(q(rogner(m.DateAchat)));
  dates_[1]->setTexteOuVider(q(rogner(m.Peremption)));
  observations_->setPlainText(q(observationAffichee(rogner(m.Observations))));
  ui::choisirLigneEgale(choix_[0], m.Administration);
  ui::choisirLigneEgale(choix_[1], m.Conditionnement);
  ui::choisirLigneEgale(choix_[2], m.Unite);
  ui::choisirLigneEgale(choix_[3], m.Par);
  ui::choisirLigneEgale(choix_[4], m.Indications);
  ui::choisirLigneEgale(choix_[5], m.Fournisseur);
  // Checking one option is enough, as the other is unchecked with it; the two uses below are set
  // one by one.
  options_[frequenceTousLes(m.ModeFrequence) ? 1 : 0]->setChecked(true);
  usages_[0]->setChecked(usagePreventif(m.Usage));
  usages_[1]->setChecked(usageCuratif(m.Usage));
  if (!variante_.dateIntervention) return;
  // The treatment starts on the intervention's date; its end is worked out for more than one day.
  QString debut = QString::fromLatin1(kDateVide);
  // The search starts from the host window because this sheet has its own MaskEdBoxDate_0, the
  // purchase date. If the host is closed or has no such box, the start is emptied by kDateVide.
  if (QWidget* hote = ui::fenetre(variante_.hote))
    if (auto* d = hote->findChild<ui::BoiteMasquee*>(QStringLiteral("MaskEdBoxDate_0"))) debut = d->texte();
  dates_[2]->setTexteOuVider(debut);
  // With "5" in the days box the end is worked out at once; with "1" the end box is left as it
  // was. Days must already be in nombres_[2], so this comes after the boxes are filled.
  if (nombreEnTete(nombres_[2]->text().toStdString()) > 1) CalculerFinTraitement();
}

// Called after a medicine is picked and on leaving the start date or the days. A start or a number
// of days that does not count as above zero, or a finTraitement without result, leaves the end box
// unchanged, so a date typed by hand is not erased.
void FeuilleOrdonnance::CalculerFinTraitement() {
  const std::string debut = dates_[2]->texte().toStdString();
  const std::string jours = nombres_[2]->text().toStdString();
  if (!(nombreEnTete(debut) > 0) || !(nombreEnTete(jours) > 0)) return;
  if (const std::optional<std::string> fin = finTraitement(debut, jours)) dates_[3]->setTexteOuVider(q(*fin));
}

// The line is read before any box is touched: on false the sheet still shows what it had.
bool FeuilleOrdonnance::AfficherLigneOrdonnance(int numero) {
  const std::optional<EnrOrdo> l = lireLigneEnregistree(numero);
  if (!l) return false;
  auto mettre = [](QLineEdit* b, const std::string& s) { b->setText(q(rogner(s))); };
  mettre(textes_[0], l->Nom);
  mettre(textes_[1], l->MatiereActive);
  mettre(nombres_[0], l->Quantite);
  // The times a day show as stored, with the blanks that pad them.
  nombres_[1]->setText(q(completerA(l->FoisParJour, 10)));
  mettre(nombres_[2], l->Jours);
  mettre(nombres_[3], l->RemanenceLait);
  mettre(nombres_[4], l->RemanenceViande);
  mettre(nombres_[5], l->TraitesEliminees);
  observations_->setPlainText(q(observationAffichee(rogner(l->Observations))));
  ui::afficherTexteEntier(textes_[2], q(rogner(l->Facture)), 10);
  dates_[0]->setTexteOuVider(q(rogner(l->DateAchat)));
  mettre(nombres_[6], l->CoutUnitaire);
  mettre(nombres_[7], l->QuantiteTotale);
  // Same order as choix_, and as the c(0) to c(5) calls of ligneDesBoites; swapping two entries
  // would show one field in another's box.
  const std::string* champs[6] = {&l->Administration, &l->Conditionnement, &l->Unite,
                                  &l->Par,            &l->Indications,     &l->Fournisseur};
  for (std::size_t i = 0; i < 6; ++i) {
    // The stored text is shown whether or not its list holds it.
    choix_[i]->setCurrentIndex(-1);
    choix_[i]->setEditText(q(rogner(*champs[i])));
  }
  dates_[1]->setTexteOuVider(q(l->Peremption));
  dates_[2]->setTexteOuVider(q(l->DebutTraitement));
  dates_[3]->setTexteOuVider(q(l->FinTraitement));
  dates_[4]->setTexteOuVider(q(l->DateRappel));
  options_[frequenceTousLes(l->ModeFrequence) ? 1 : 0]->setChecked(true);
  usages_[0]->setChecked(usagePreventif(l->Usage));
  usages_[1]->setChecked(usageCuratif(l->Usage));
  return true;
}

// Only reads the boxes and checks nothing. NumEnr and NumOrdonnance are not filled, as no box
// holds them. For a pick list that takes text, currentText is the typed text, even if no row
// matches it.
EnrOrdo FeuilleOrdonnance::ligneDesBoites() const {
  auto t = [](const QLineEdit* b) { return b->text().toStdString(); };
  auto c = [this](std::size_t i) { return choix_[i]->currentText().toStdString(); };
  auto d = [this](std::size_t i) { return dates_[i]->texte().toStdString(); };
  EnrOrdo l;
  l.Nom = t(textes_[0]);
  l.MatiereActive = t(textes_[1]);
  l.Administration = c(0);
  l.Conditionnement = c(1);
  l.Quantite = t(nombres_[0]);
  l.Unite = c(2);
  l.Par = c(3);
  l.FoisParJour = t(nombres_[1]);
  // The argument is true for "tous les", the same sense as frequenceTousLes when a line is shown.
  l.ModeFrequence = codeModeFrequence(!options_[0]->isChecked());
  l.Jours = t(nombres_[2]);
  l.RemanenceLait = t(nombres_[3]);
  l.RemanenceViande = t(nombres_[4]);
  l.TraitesEliminees = t(nombres_[5]);
  l.Usage = codeUsage(usages_[0]->isChecked(), usages_[1]->isChecked());
  l.Indications = c(4);
  l.Observations = observations_->toPlainText().toStdString();
  l.Fournisseur = c(5);
  l.Facture = t(textes_[2]);
  l.DateAchat = d(0);
  l.CoutUnitaire = t(nombres_[6]);
  l.QuantiteTotale = t(nombres_[7]);
  l.Peremption = d(1);
  l.DebutTraitement = d(2);
  l.FinTraitement = d(3);
  l.DateRappel = d(4);
  return l;
}

// Keeps two versions of the line, which differ by the remarks: the stored form goes to the file,
// the displayed form to the host's grid. A failure shows its message and returns before anything
// is closed, so the entries stay in the boxes for another try.
bool FeuilleOrdonnance::EnregistrerOrdonnance() {
  const EnrOrdo affichee = ligneDesBoites();
  EnrOrdo stockee = affichee;
  stockee.Observations = observationStockee(affichee.Observations);
  if (variante_.consultation) {
    // Without a line the sheet writes nothing and closes.
    const bool avecLigne = ligne_ > 0;
    // The result is held in a local, so the return after FermerFenetre reads no member of the
    // sheet.
    if (avecLigne) {
      EnrOrdo ecrite;
      if (const Resultat r = reecrireLigneEnregistree(ligne_, stockee, ecrite); !r) {
        ui::erreur(this, q(r.message));
        return false;
      }
      // The host displays the remarks, so they go back to the form shown in the box before the row
      // is updated.
      ecrite.Observations = affichee.Observations;
      afficherAvecHote(static_cast<std::int16_t>(ligne_), ecrite);
    }
    ui::FermerFenetre(this);
    return avecLigne;
  }
  // The line goes to the intervention sheet being entered: without it the line would be seen by no
  // grid and carried unseen by the next intervention.
  auto* hote = dynamic_cast<HoteOrdonnance*>(ui::fenetre(variante_.hote));
  // Checked before the append, so that a closed host leaves no line in the file.
  if (!hote) {
    ui::erreur(this, kMessageFicheFermee);
    return false;
  }
  int numero = 0;
  // numero receives the number of the new provisional line, which the host then gets as the key of
  // its row. The grid is updated only once the write has succeeded.
  if (const Resultat r = ajouterLigneProvisoire(stockee, numero); !r) {
    ui::erreur(this, q(r.message));
    return false;
  }
  EnrOrdo ligne = affichee;
  // A provisional line has no record number or prescription number yet, so both are blanked in
  // what the host receives.
  ligne.NumEnr = 0;
  ligne.NumOrdonnance.clear();
  hote->afficherLigneOrdonnance(static_cast<std::int16_t>(numero), ligne);
  ui::FermerFenetre(this);
  return true;
}

void FeuilleOrdonnance::afficherAvecHote(std::int16_t numero, const EnrOrdo& ligne) {
  // The consultation sheet rewrites the row of its line only: a closed sheet, or one that lists no
  // such line, gets no row.
  QWidget* fenetreHote = ui::fenetre(variante_.hote);
  // dynamic_cast on a null pointer gives null, so this one test covers both a closed host and a
  // window that does not take lines; past it, fenetreHote can be used.
  auto* hote = dynamic_cast<HoteOrdonnance*>(fenetreHote);
  if (!hote) return;
  auto* grille = fenetreHote->findChild<ui::Grille*>(QStringLiteral("Grid1"));
  if (!grille) return;
  const QString cle = QString::number(numero);
  for (int r = 1; r < grille->lignes(); ++r)
    if (grille->texte(r, 0).trimmed() == cle) {
      hote->afficherLigneOrdonnance(numero, ligne);
      return;
    }
}

}  // namespace korvel::sanitaire
