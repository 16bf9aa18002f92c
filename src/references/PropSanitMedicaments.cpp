/*
 * Edits the medicines catalogue in one window: a list of names above a form of text boxes, pick
 * lists, options and dates. numeroCharge_ decides what a save does: 0 adds a medicine, a positive
 * number rewrites that one. A double-click loads a record and sets the number; a press, a save or
 * a deletion puts it back to 0. Saves and deletions go to the store and then reread the whole
 * catalogue, which rebuilds the list and numerosListe_ together. Pick lists are refilled on
 * activation after a "+" button named one in FormAppelante.
 */
#include "PropSanitMedicaments.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>

#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "Catalogue.h"
#include "Champs.h"
#include "Chemins.h"
#include "Compteur.h"
#include "Conversions.h"
#include "EditeurPropositions.h"
#include "FichesTiers.h"
#include "ListeEnBloc.h"
#include "Listes.h"
#include "Messages.h"
#include "Partage.h"
#include "PropExplStyle.h"
#include "AnnuaireFenetres.h"
#include "Texte.h"
#include "NomsFenetres.h"

namespace korvel::references {
namespace {

// The five reference lists of the pick lists 0 to 4; list 5 is the health contacts. The
// administration modes end below "0", the other lists only at a zero byte.
struct ListeChoix {
  const char* fichier;
  FinDeListe fin;
  const char* editeur;  // the window of its "+" button
  const char* appel;    // what that button leaves in FormAppelante
};
// The row index is the number of the pick list and of its "+" button. The first four names end in
// the digit that PropSanitAdministration reads to choose its box, so rows 0 to 3 must keep the
// order of its lists. Row 5 has no file: its null pointer must not reach lireListe, and
// remplirListe branches before that.
const ListeChoix kListesChoix[6] = {
    {chemins::ModeAdministration, FinDeListe::SousZero, ui::noms::kPropSanitAdministration, "PropSanitAdministration0"},
    {chemins::Conditionnement, FinDeListe::CaractereNul, ui::noms::kPropSanitAdministration, "PropSanitAdministration1"},
    {chemins::Unites, FinDeListe::CaractereNul, ui::noms::kPropSanitAdministration, "PropSanitAdministration2"},
    {chemins::UnitesPar, FinDeListe::CaractereNul, ui::noms::kPropSanitAdministration, "PropSanitAdministration3"},
    {chemins::Affections, FinDeListe::CaractereNul, ui::noms::kPropSanitAffections, ui::noms::kPropSanitAffections},
    {nullptr, FinDeListe::CaractereNul, ui::noms::kPropTiersSanit, ui::noms::kPropTiersSanit},
};

QLabel* etiquetteMedic(QWidget* parent, const QString& texte, int gauche, int haut, int largeur) {
  auto* l = new QLabel(texte, parent);
  peindreEtiquetteExpl(l);
  l->setGeometry(ui::twipsEnPixels(gauche), ui::twipsEnPixels(haut),
                 std::max(ui::twipsEnPixels(largeur), ui::largeurLegende(l, texte)), ui::twipsEnPixels(255));
  return l;
}

std::string texteDe(const QLineEdit* b) { return b->text().toStdString(); }

}  // namespace

PropSanitMedicaments::PropSanitMedicaments(QWidget* parent) : ui::Feuille(parent) {
  setObjectName(ui::noms::kPropSanitMedicaments);
  setWindowTitle(kTitreMedicaments);
  ui::colorer(this, kOrangeCadre, QColor(0, 0, 128));
  const QFont police = policeExpl(this);

  liste_ = new QListWidget(this);
  liste_->setObjectName(QStringLiteral("List0"));
  // The store gives the medicines in name order: the list keeps that order (no sorting per item,
  // which would cost dearly at 32,767 medicines).
  liste_->setUniformItemSizes(true);
  ui::placerControle(liste_, 1080, 360, 3500, 2595);
  liste_->viewport()->installEventFilter(this);
  liste_->installEventFilter(this);

  // These builders store a control at index i of its array, and the rest of the class finds it by
  // that index. The number passed is thus part of the record mapping in depuisBoites and
  // AfficherMedicament.
  auto texte = [&](int i, int g, int h, int l, int max) {
    auto* b = new QLineEdit(this);
    b->setObjectName(QStringLiteral("Text_%1").arg(i));
    b->setMaxLength(max);
    ui::placerControle(b, g, h, l, 285);
    ui::installerChampTexte(b);
    textes_[i] = b;
  };
  auto quantite = [&](int i, int g, int h, int l, int max) {
    auto* b = new QLineEdit(this);
    b->setObjectName(QStringLiteral("TextQte_%1").arg(i));
    b->setMaxLength(max);
    // Narrow boxes are widened to 600 twips: box 3 asks for 360 and gets 600, while box 7 keeps
    // its 1080.
    ui::placerControle(b, g, h, std::max(l, 600), 285);
    ui::installerChampNombre(b);
    quantites_[i] = b;
  };
  auto choix = [&](int i, int g, int h, int l) {
    auto* c = new QComboBox(this);
    c->setObjectName(QStringLiteral("Combo1_%1").arg(i));
    c->setEditable(false);
    ui::placerControle(c, g, h, l, 315);
    choix_[i] = c;
    auto* plus = new QPushButton(QStringLiteral("+"), this);
    plus->setObjectName(QStringLiteral("CommandPlus_%1").arg(i));
    ui::placerControle(plus, 5280, h, 255, 255);
    connect(plus, &QPushButton::clicked, this, [i] {
      // The name left in FormAppelante serves twice. For i = 2 it is "PropSanitAdministration2":
      // the administration window puts its focus in box 2 when activated, and event() here rereads
      // list 2 when this window becomes active again.
      ui::afficher(QString::fromUtf8(kListesChoix[i].editeur));
      partage::FormAppelante = QString::fromUtf8(kListesChoix[i].appel);
    });
  };
  auto date = [&](int i, int g, int h) {
    auto* d = new ui::BoiteMasquee(QStringLiteral("##/##/####"), this);
    d->setObjectName(QStringLiteral("MaskEdBoxDate_%1").arg(i));
    ui::placerControle(d, g, h, 1095, 285);
    ui::installerChampDate(d);
    dates_[i] = d;
  };

  etiquetteMedic(this, QStringLiteral(" Nom"), 120, 3120, 1575);
  texte(0, 1680, 3120, 3500, 40);
  etiquetteMedic(this, QStringLiteral(" Matière active"), 120, 3480, 1575);
  texte(1, 1680, 3480, 3480, 40);
  etiquetteMedic(this, QStringLiteral(" Administration"), 120, 3840, 1575);
  choix(0, 1680, 3840, 3495);
  etiquetteMedic(this, QStringLiteral(" Conditionnement"), 120, 4200, 1575);
  choix(1, 1680, 4200, 3495);
  etiquetteMedic(this, QStringLiteral(" Posologie :"), 120, 4560, 1095);
  etiquetteMedic(this, QStringLiteral("Qté"), 1560, 4560, 495);
  quantite(0, 2040, 4560, 600, 30);
  etiquetteMedic(this, QStringLiteral("Unité"), 3120, 4560, 975);
  choix(2, 4080, 4560, 1095);
  etiquetteMedic(this, QStringLiteral(" par"), 3120, 4920, 375);
  choix(3, 3480, 4920, 1695);
  etiquetteMedic(this, QStringLiteral(" Fréquence :"), 120, 5280, 1695);
  options_[0] = new QRadioButton(QStringLiteral("pendant"), this);
  options_[0]->setObjectName(QStringLiteral("Option1_0"));
  ui::placerControle(options_[0], 2160, 5280, 975, 255);
  quantite(2, 3360, 5400, 600, 30);
  etiquetteMedic(this, QStringLiteral("jours"), 3960, 5400, 735)->setAlignment(Qt::AlignCenter);
  quantite(1, 360, 5520, 600, 30);
  etiquetteMedic(this, QStringLiteral("par jour"), 960, 5520, 855)->setAlignment(Qt::AlignCenter);
  options_[1] = new QRadioButton(QStringLiteral("tous les"), this);
  options_[1]->setObjectName(QStringLiteral("Option1_1"));
  ui::placerControle(options_[1], 2160, 5640, 975, 255);
  // Radio buttons of one parent exclude one another, so checking one is enough to clear the other;
  // AfficherMedicament relies on it too.
  options_[0]->setChecked(true);
  etiquetteMedic(this, QStringLiteral(" Rémanence lait (jours)"), 120, 6000, 2055);
  quantite(3, 2160, 6000, 360, 30);
  etiquetteMedic(this, QStringLiteral(" Rémanence viande (jours)"), 2760, 6000, 2415);
  quantite(4, 5160, 6000, 360, 30);
  etiquetteMedic(this, QStringLiteral(" Traites éliminées"), 120, 6360, 2055);
  quantite(5, 2160, 6360, 360, 30);
  usages_[0] = new QCheckBox(QStringLiteral("Préventif"), this);
  usages_[0]->setObjectName(QStringLiteral("Check1_0"));
  ui::placerControle(usages_[0], 2760, 6360, 1215, 255);
  usages_[1] = new QCheckBox(QStringLiteral("Curatif"), this);
  usages_[1]->setObjectName(QStringLiteral("Check1_1"));
  ui::placerControle(usages_[1], 4320, 6360, 1215, 255);
  usages_[1]->setChecked(true);
  etiquetteMedic(this, QStringLiteral(" Indications"), 120, 6720, 1575);
  choix(4, 1680, 6720, 3495);
  etiquetteMedic(this, QStringLiteral(" Observations"), 120, 7080, 1575);
  observations_ = new QPlainTextEdit(this);
  observations_->setObjectName(QStringLiteral("RichTextBox1"));
  ui::placerControle(observations_, 1680, 7080, 3735, 495);
  etiquetteMedic(this, QStringLiteral(" Fournisseur"), 120, 7680, 1575);
  choix(5, 1680, 7680, 3495);
  etiquetteMedic(this, QStringLiteral(" Facture"), 120, 8160, 1575);
  texte(2, 1680, 8160, 1065, 10);
  etiquetteMedic(this, QStringLiteral(" Date achat"), 3000, 8160, 1095);
  date(0, 4080, 8160);
  etiquetteMedic(this, QStringLiteral(" Coût unitaire"), 120, 8640, 1575);
  quantite(6, 1680, 8640, 1065, 10);
  etiquetteMedic(this, QStringLiteral(" Qté totale"), 3000, 8640, 1095);
  quantite(7, 4080, 8640, 1080, 10);
  etiquetteMedic(this, QStringLiteral(" Péremption"), 120, 9120, 1575);
  date(1, 1680, 9120);
  enregistrer_ = new QPushButton(QStringLiteral("Enregistrer"), this);
  enregistrer_->setObjectName(QStringLiteral("Command1"));
  enregistrer_->setGeometry(ui::twipsEnPixels(4560), ui::twipsEnPixels(9120),
                            std::max(ui::twipsEnPixels(1095), ui::largeurLegende(enregistrer_, enregistrer_->text())),
                            ui::twipsEnPixels(375));
  connect(enregistrer_, &QPushButton::clicked, this, [this] { enregistrer(); });
  for (QWidget* w : findChildren<QWidget*>()) w->setFont(police);

  // The calendar panel, hidden until a calendar button beside a date box shows it.
  auto* calendrier = new ui::FrameCalendrier(this);
  calendrier->placer(1440, 3840, 4095, 2775);
  // Each pair is left then top: {5160, 8160} sits beside the purchase date, {2760, 9120} beside
  // the expiry date. The same i binds dates_[i] and its button to the panel.
  const int hautsDates[2][2] = {{5160, 8160}, {2760, 9120}};
  for (int i = 0; i < 2; ++i) {
    auto* bouton = new QPushButton(QStringLiteral("..."), this);
    bouton->setObjectName(QStringLiteral("CommandDate_%1").arg(i));
    bouton->setToolTip(QStringLiteral("Calendrier"));
    ui::placerControle(bouton, hautsDates[i][0], hautsDates[i][1], 495, 375);
    calendrier->lier(i, dates_[static_cast<std::size_t>(i)]);
    calendrier->brancher(bouton, i);
  }

  auto nomme = [this](const QString& nom) { return findChild<QWidget*>(nom); };
  QWidget* ordre[] = {textes_[0], textes_[1], choix_[0], choix_[1], quantites_[0], choix_[2], choix_[3],
                      quantites_[2], quantites_[3], quantites_[4], quantites_[5], choix_[4], observations_,
                      choix_[5], textes_[2], dates_[0], quantites_[6], quantites_[7], dates_[1], enregistrer_,
                      quantites_[1], nomme("CommandPlus_0"), usages_[1], usages_[0], options_[1], options_[0],
                      liste_, nomme("CommandPlus_1"), nomme("CommandPlus_2"), nomme("CommandPlus_3"),
                      nomme("CommandPlus_4"), nomme("CommandPlus_5"), calendrier->calendrier(),
                      calendrier->boutonDateDuJour(), calendrier->boutonX(), nomme("CommandDate_0"),
                      nomme("CommandDate_1")};
  for (std::size_t i = 1; i < std::size(ordre); ++i) setTabOrder(ordre[i - 1], ordre[i]);

  setFixedSize(ui::twipsEnPixels(5790), ui::twipsEnPixels(9540));
}

// Empties and refills pick list n, so the previous choice is lost and the first row becomes
// current, or none (-1) when the list is empty. The record's number goes along as item data, but
// depuisBoites stores the text.
void PropSanitMedicaments::remplirListe(int n) {
  QComboBox* c = choix_[static_cast<std::size_t>(n)];
  c->clear();
  if (n == 5) {
    for (const LibelleFiche& f : libellesFichesTiers(compteurs::TiersSanit)) c->addItem(q(f.texte), f.numero);
  } else {
    for (const EnrProposition& r : lireListe(kListesChoix[n].fichier, kListesChoix[n].fin))
      c->addItem(q(r.Libelle), static_cast<int>(r.Numero));
  }
  c->setCurrentIndex(c->count() > 0 ? 0 : -1);
}

// The name and the number of a medicine are appended in the same turn, so row r of the list is
// numerosListe_[r]. If the catalogue gives numbers 4, 9 and 2 in that order, row 1 is medicine 9.
// Sorting or filtering the widget by itself would break that link, and a deletion would hit the
// wrong medicine.
void PropSanitMedicaments::remplirMedicaments() {
  const CatalogueEnBloc catalogue = lireCatalogueEnBloc();
  ui::TextesEnBloc textes;
  textes.reserver(catalogue.taille(), catalogue.octets());
  numerosListe_.clear();
  numerosListe_.reserve(catalogue.taille());
  for (std::size_t i = 0; i < catalogue.taille(); ++i) {
    textes.ajouter(catalogue.nom(i), std::nullopt);
    numerosListe_.push_back(catalogue.numero(i));
  }
  liste_->setUpdatesEnabled(false);
  ui::remplirEnBloc(liste_, std::move(textes));
  liste_->setUpdatesEnabled(true);
}

// The pick lists must be filled before the test on choix_[5]. With no contact, index -1 undoes the
// first rows chosen by remplirListe, and depuisBoites then reads empty texts from the six lists.
void PropSanitMedicaments::chargement() {
  MettreAuPremierPlan(9045, 1725, 5790, 9540);
  for (int n = 0; n < 6; ++n) remplirListe(n);
  remplirMedicaments();
  // Without a health contact the loading stops short: no pick list has a chosen row.
  if (choix_[5]->count() == 0)
    for (QComboBox* c : choix_) c->setCurrentIndex(-1);
}

// Clears the shared name so that a request left for this window, or by it, does not outlive it.
void PropSanitMedicaments::dechargement() {
  partage::FormAppelante.clear();
}

// Matches FormAppelante against the names the "+" buttons leave. Coming back with
// "PropSanitAdministration1" refills the packagings alone and clears the name, so later
// activations leave the choices as they are. A name that belongs to no pick list, such as this
// window's own, is left for enregistrer.
bool PropSanitMedicaments::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) {
    for (int n = 0; n < 6; ++n)
      if (partage::FormAppelante == QString::fromUtf8(kListesChoix[n].appel)) {
        remplirListe(n);
        // While there is no health contact, the next activation tries again.
        if (n != 5 || choix_[5]->count() > 0) partage::FormAppelante.clear();
        break;
      }
  }
  return ui::Feuille::event(e);
}

// Qt sends a press before the double-click, so a double-click first clears the name and
// numeroCharge_ and then loads the record, which sets both again.
bool PropSanitMedicaments::eventFilter(QObject* objet, QEvent* e) {
  if (objet == liste_->viewport()) {
    if (e->type() == QEvent::MouseButtonPress) {
      // A press prepares a new medicine from the fields shown.
      textes_[0]->clear();
      numeroCharge_ = 0;
    } else if (e->type() == QEvent::MouseButtonDblClick) {
      // Loading waits for the event loop's next turn, when the list has finished handling the
      // double-click and its current row is settled.
      QTimer::singleShot(0, this, [this] { AfficherMedicament(); });
    }
    return false;
  }
  if (objet == liste_ && e->type() == QEvent::KeyPress) {
    const int cle = static_cast<QKeyEvent*>(e)->key();
    if (cle == Qt::Key_Backspace || cle == Qt::Key_Delete || cle == Qt::Key_Cancel) {
      supprimer();
      return true;
    }
    return false;
  }
  return ui::Feuille::eventFilter(objet, e);
}

// Copies the form into a record as it stands, without trimming; AfficherMedicament trims on the
// way back. Pick lists give their visible text and not the item number, so the record does not
// depend on the numbering of the reference lists. The indexes must mirror those of
// AfficherMedicament: quantites_[1] is FoisParJour and quantites_[2] is Jours in both.
EnrPropMedic PropSanitMedicaments::depuisBoites() const {
  auto choisi = [this](int n) { return choix_[static_cast<std::size_t>(n)]->currentText().toStdString(); };
  EnrPropMedic m;
  m.Nom = texteDe(textes_[0]);
  m.MatiereActive = texteDe(textes_[1]);
  m.Administration = choisi(0);
  m.Conditionnement = choisi(1);
  m.Quantite = texteDe(quantites_[0]);
  m.Unite = choisi(2);
  m.Par = choisi(3);
  m.FoisParJour = texteDe(quantites_[1]);
  m.ModeFrequence = codeModeFrequence(options_[1]->isChecked());
  m.Jours = texteDe(quantites_[2]);
  m.RemanenceLait = texteDe(quantites_[3]);
  m.RemanenceViande = texteDe(quantites_[4]);
  m.TraitesEliminees = texteDe(quantites_[5]);
  m.Usage = codeUsage(usages_[0]->isChecked(), usages_[1]->isChecked());
  m.Indications = choisi(4);
  m.Observations = observations_->toPlainText().toStdString();
  m.Fournisseur = choisi(5);
  m.Facture = texteDe(textes_[2]);
  m.DateAchat = dates_[0]->texte().toStdString();
  m.CoutUnitaire = texteDe(quantites_[6]);
  m.QuantiteTotale = texteDe(quantites_[7]);
  m.Peremption = dates_[1]->texte().toStdString();
  return m;
}

// With premieresLignes false, as after a save, the pick lists keep their choice for the next
// medicine; with true, as after a deletion, they return to the first row. The frequency option and
// the two usage boxes are not touched in either case.
void PropSanitMedicaments::viderBoites(bool premieresLignes) {
  for (QLineEdit* b : textes_) b->clear();
  for (QLineEdit* b : quantites_) b->clear();
  observations_->clear();
  for (ui::BoiteMasquee* d : dates_) d->vider();
  if (premieresLignes)
    for (QComboBox* c : choix_) c->setCurrentIndex(c->count() > 0 ? 0 : -1);
}

// Returns false on a blank name or a store failure. After a store failure the fields and
// numeroCharge_ are kept, so the user can try the same save again.
bool PropSanitMedicaments::enregistrer() {
  if (rogner(texteDe(textes_[0])).empty()) {
    ui::bip();
    ui::refuser(textes_[0], kMessageDonneesIncompletes, ui::kTitreEnregistrement);
    return false;
  }
  const EnrPropMedic m = depuisBoites();
  Resultat r;
  // After medicine 17 was loaded, numeroCharge_ is 17 and that medicine is rewritten; after a
  // press in the list it is 0 and a new one is added.
  if (numeroCharge_ > 0) {
    r = reecrireMedicament(numeroCharge_, m);
  } else {
    int numero = 0;
    r = ajouterMedicament(m, numero);
  }
  if (!r) {
    ui::erreur(this, q(r.message), ui::kTitreEnregistrement);
    return false;
  }
  viderBoites(false);
  numeroCharge_ = 0;
  remplirMedicaments();
  // When FormAppelante holds this window's own name, one successful save closes it; otherwise it
  // stays open for the next medicine.
  if (partage::FormAppelante == objectName()) ui::FermerFenetre(this);
  return true;
}

// Loads the medicine of the current row. Without a current row, or when the record cannot be read,
// it returns before touching a field.
void PropSanitMedicaments::AfficherMedicament() {
  const int ligne = liste_->currentItem() ? liste_->currentRow() : -1;
  if (ligne < 0 || ligne >= static_cast<int>(numerosListe_.size())) return;
  const int numero = numerosListe_[static_cast<std::size_t>(ligne)];
  EnrPropMedic m;
  if (!lireMedicament(numero, m)) return;
  auto mettre = [](QLineEdit* b, const std::string& s) { b->setText(q(rogner(s))); };
  mettre(textes_[0], m.Nom);
  mettre(textes_[1], m.MatiereActive);
  ui::choisirLigneEgale(choix_[0], m.Administration);
  ui::choisirLigneEgale(choix_[1], m.Conditionnement);
  mettre(quantites_[0], m.Quantite);
  ui::choisirLigneEgale(choix_[2], m.Unite);
  ui::choisirLigneEgale(choix_[3], m.Par);
  mettre(quantites_[1], m.FoisParJour);
  options_[frequenceTousLes(m.ModeFrequence) ? 1 : 0]->setChecked(true);
  mettre(quantites_[2], m.Jours);
  mettre(quantites_[3], m.RemanenceLait);
  mettre(quantites_[4], m.RemanenceViande);
  mettre(quantites_[5], m.TraitesEliminees);
  usages_[0]->setChecked(usagePreventif(m.Usage));
  usages_[1]->setChecked(usageCuratif(m.Usage));
  ui::choisirLigneEgale(choix_[4], m.Indications);
  observations_->setPlainText(q(rogner(m.Observations)));
  ui::choisirLigneEgale(choix_[5], m.Fournisseur);
  mettre(textes_[2], m.Facture);
  dates_[0]->setTexteOuVider(q(rogner(m.DateAchat)));
  mettre(quantites_[6], m.CoutUnitaire);
  mettre(quantites_[7], m.QuantiteTotale);
  dates_[1]->setTexteOuVider(q(rogner(m.Peremption)));
  // Set once the fields are filled: from here on a save rewrites this medicine.
  numeroCharge_ = numero;
  ui::donnerFocus(textes_[0]);
}

// Works on the selected row, which need not be the medicine loaded in the form: the number comes
// from numerosListe_ and not from numeroCharge_.
void PropSanitMedicaments::supprimer() {
  const int ligne = liste_->currentItem() ? liste_->currentRow() : -1;
  if (ligne < 0 || ligne >= static_cast<int>(numerosListe_.size())) return;  // no row selected: nothing to delete
  ui::bip();
  if (!ui::confirmer(this, QStringLiteral("CONFIRMATION DE LA SUPPRESSION ?"),
                     QStringLiteral("Suppression d'un élément de la liste")))
    return;
  if (const Resultat r = supprimerMedicament(numerosListe_[static_cast<std::size_t>(ligne)], depuisBoites()); !r) {
    ui::erreur(this, q(r.message));
    return;
  }
  viderBoites(true);
  // The number loaded may be the one just deleted; left in place, it would send the next save to a
  // medicine that is gone.
  numeroCharge_ = 0;
  remplirMedicaments();
}

}  // namespace korvel::references
