/*
 * Shows one pedigree sheet at a time and queues the other animals. afficherGenealogieCons() passes
 * its animal to chargement() through aCharger(), which stays set only while ui::afficher() runs; a
 * sheet opened any other way falls back on the hand-off file and NumAnimalCourant. Before the
 * sheet unloads, the save and the close box set suivant_, which dechargement() reads to go on with
 * attente() or empty it.
 */
#include "Ident_Genealogie_Cons.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QTimer>
#include <deque>
#include <optional>

#include "FichierEnregistrements.h"
#include "Messages.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "NomsFenetres.h"

namespace korvel::genealogie {
namespace {

// The animals of a group entry waiting for their sheet, and the one the sheet being loaded is for.
std::deque<AnimalGenealogie>& attente() {
  static std::deque<AnimalGenealogie> a;
  return a;
}
std::optional<AnimalGenealogie>& aCharger() {
  static std::optional<AnimalGenealogie> a;
  return a;
}

const FichierEnregistrements<EnrGenea>& fichierGenea() {
  static const FichierEnregistrements<EnrGenea> f("\\Identite\\Généa.fic");
  return f;
}

}  // namespace

Ident_Genealogie_Cons::Ident_Genealogie_Cons(QWidget* parent)
    : FeuilleGenealogie(kNomGenealogieCons, QStringLiteral("Trevane - Korvel - Généalogie"), 12345, 6645, parent) {
  connect(findChild<QPushButton*>(QStringLiteral("Command1")), &QPushButton::clicked, this,
          &Ident_Genealogie_Cons::EnregistrerGenealogieCons);
}

void Ident_Genealogie_Cons::chargement() {
  preparerChargement();
  if (aCharger()) {
    animal_ = *aCharger();
  } else {
    animal_ = ui::lireCourAnimal();
    // Number 0 stands for no record: the pedigree is then not read below.
    animal_.numero = partage::NumAnimalCourant >= 1 ? partage::NumAnimalCourant : 0;
  }
  partage::CourAnimalNumNational = QString::fromStdString(animal_.numNational);
  partage::CourAnimalBande = QString::fromStdString(animal_.bande);
  partage::CourAnimalOrdre = QString::fromStdString(animal_.ordre);
  partage::CourAnimalReserve = QString::fromStdString(animal_.reserve);
  afficherIdentite(animal_);
  chargerListeRaces();
  chargerReproducteurs();
  if (animal_.numero >= 1) afficherGenea(fichierGenea().lire(animal_.numero));
}

void Ident_Genealogie_Cons::EnregistrerGenealogieCons() {
  EnrGenea genea;
  Resultat r = ui::construireGenea(animal_, saisie(), genea);
  // Written only if the record could be built, so r keeps the message of the first step that
  // failed.
  if (r) r = fichierGenea().ecrire(animal_.numero, genea);
  if (!r) {
    ui::erreur(this, QString::fromStdString(r.message));
    return;
  }
  ui::decharger(ui::noms::kIdentEntreesCons);
  // Set before the unload: dechargement() would otherwise find it false and empty the queue.
  suivant_ = true;
  ui::decharger(kNomGenealogieCons);
}

void Ident_Genealogie_Cons::closeEvent(QCloseEvent* e) {
  suivant_ = true;
  FeuilleGenealogie::closeEvent(e);
}

void Ident_Genealogie_Cons::dechargement() {
  if (!suivant_) {
    attente().clear();
    return;
  }
  // The next animal once this sheet is gone.
  QTimer::singleShot(0, qApp, [] {
    // If a sheet is open again by the time this runs, the queue is left for that sheet's own
    // unload.
    if (attente().empty() || ui::estChargee(kNomGenealogieCons)) return;
    // A copy, since pop_front() destroys the queued element.
    const AnimalGenealogie a = attente().front();
    attente().pop_front();
    afficherGenealogieCons(a);
  });
}

void afficherGenealogieCons(const AnimalGenealogie& animal) {
  if (auto* ouverte = qobject_cast<Ident_Genealogie_Cons*>(ui::fenetre(kNomGenealogieCons))) {
    // With the sheet open for animal 12, a second request for 12 only shows it again, while one
    // for 15 is queued.
    if (ouverte->animal().numero == animal.numero) ui::afficher(kNomGenealogieCons);
    else attente().push_back(animal);
    return;
  }
  partage::NumAnimalCourant = static_cast<std::int16_t>(animal.numero);
  aCharger() = animal;
  ui::afficher(kNomGenealogieCons);
  // Left set, it would make a later opening by another path load this animal again.
  aCharger().reset();
}

int genealogiesEnAttente() { return static_cast<int>(attente().size()); }

}  // namespace korvel::genealogie
