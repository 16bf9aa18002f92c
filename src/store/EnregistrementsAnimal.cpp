/*
 * Turns the texts and choices of an entry sheet into records and queues them for writing. For a
 * new animal, nouvelAnimal fills blank records from the sheet, then planifierAnimal and
 * planifierSuiteAnimal add them to a PlanEcriture, each count queued after the records it covers.
 * For an existing animal, the correction functions start from the record as read and replace the
 * fields whose box differs between two copies of the sheet. The table kBoitesIdentite drives the
 * plain text fields of the identity in both cases. Apart from the functions that write the
 * hand-off file, the code here returns values or fills a plan.
 */
#include "EnregistrementsAnimal.h"

#include <cmath>
#include <limits>

#include "Chemins.h"
#include "Compteur.h"
#include "Dates.h"
#include "FichierEnregistrements.h"
#include "Listes.h"
#include "Parametres.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel {
namespace {

// In memory a record's texts hold no padding on their right.
std::string t(const std::string& s) { return rognerDroite(s); }

// The text boxes of the sheet and the identity field each one fills, as typed without the blanks on
// its right, in a new animal and in a correction where the box changed.
struct BoiteIdentite {
  std::string SaisieAnimal::*boite;
  std::string EnrIdentite::*champ;
};
// A row here takes effect both in identiteNouvelle and in identiteCorrigee. Boxes that need a
// conversion or have a "none chosen" state (band, destination, sex, birth help, check boxes) are
// handled by hand in those two functions. The type box has no row because a correction must leave
// its fields as read.
constexpr BoiteIdentite kBoitesIdentite[] = {
    {&SaisieAnimal::codePays, &EnrIdentite::CodePays},
    {&SaisieAnimal::numero, &EnrIdentite::NumNational},
    {&SaisieAnimal::ordre, &EnrIdentite::Ordre},
    {&SaisieAnimal::race, &EnrIdentite::Race},
    {&SaisieAnimal::dateEntree, &EnrIdentite::DateEntree},
    {&SaisieAnimal::heureEntree, &EnrIdentite::HeureEntree},
    {&SaisieAnimal::poidsEntree, &EnrIdentite::PoidsEntree},
    {&SaisieAnimal::dateNotification, &EnrIdentite::DateNotification},
    {&SaisieAnimal::datePasseport, &EnrIdentite::DatePasseport},
    {&SaisieAnimal::dateNaissance, &EnrIdentite::DateNaissance},
    {&SaisieAnimal::heureNaissance, &EnrIdentite::HeureNaissance},
    {&SaisieAnimal::poidsNaissance, &EnrIdentite::PoidsNaissance},
    {&SaisieAnimal::observationNaissance, &EnrIdentite::ObservationNaissance},
    {&SaisieAnimal::origine, &EnrIdentite::Origine},
    {&SaisieAnimal::origineAchat, &EnrIdentite::OrigineAchat},
    {&SaisieAnimal::transporteur, &EnrIdentite::Transporteur},
    {&SaisieAnimal::vehicule, &EnrIdentite::Vehicule},
    {&SaisieAnimal::facture, &EnrIdentite::Facture},
    {&SaisieAnimal::nbAnimaux, &EnrIdentite::NbAnimaux},
    {&SaisieAnimal::poidsAchat, &EnrIdentite::PoidsAchat},
    {&SaisieAnimal::poidsUnitaire, &EnrIdentite::PoidsUnitaire},
    {&SaisieAnimal::prix, &EnrIdentite::Prix},
    {&SaisieAnimal::prixUnitaire, &EnrIdentite::PrixUnitaire},
    {&SaisieAnimal::observation, &EnrIdentite::Observation},
    {&SaisieAnimal::categorie, &EnrIdentite::Categorie},
    {&SaisieAnimal::lot, &EnrIdentite::Lot},
    {&SaisieAnimal::localisation1, &EnrIdentite::Localisation1},
    {&SaisieAnimal::localisation2, &EnrIdentite::Localisation2},
    {&SaisieAnimal::lotDu, &EnrIdentite::LotDu},
    {&SaisieAnimal::observationLot, &EnrIdentite::ObservationLot},
};

// A blank record numbered n (in its field `numero`) with the new animal's national number, band and
// order.
template <class E>
E enTeteNouvelle(const SaisieAnimal& s, std::int16_t E::*numero, int n) {
  E e = E::disposition().vierge();
  // The caller keeps n within 16 bits: this cast does not clamp, whereas entierDeBoite does so for
  // the band.
  e.*numero = static_cast<std::int16_t>(n);
  e.NumNational = t(s.numero);
  e.Bande = entierDeBoite(s.bande);
  e.Ordre = t(s.ordre);
  return e;
}

}  // namespace

std::int16_t entierDeBoite(const std::string& texte) {
  // With the default rounding mode a value of 2.5 gives 2 and 3.5 gives 4. The limits are tested
  // before the cast because converting a double outside the range of the target integer is
  // undefined; 40000 thus gives 32767.
  const double v = std::nearbyint(nombreEnTete(texte));
  if (v > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
  if (v < std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
  return static_cast<std::int16_t>(v);
}

// An untouched mask "__/__/____" has no leading digit and counts as 0. A half-filled "07/__/____"
// gives 7, so it is not missing here and falls to dateNaissanceIllisible.
bool sansDateNaissance(const SaisieAnimal& s) { return nombreEnTete(s.dateNaissance) == 0; }

bool dateNaissanceIllisible(const SaisieAnimal& s) {
  // The presence test keeps an empty box from being reported as unreadable; that case belongs to
  // sansDateNaissance.
  return datePresente(s.dateNaissance) && !lireDate(s.dateNaissance).has_value();
}

bool sansCategorie(const SaisieAnimal& s) { return rogner(s.categorie).empty(); }

// --- A new animal ------------------------------------------------------------------------------

EnrIdentite identiteNouvelle(const SaisieAnimal& s, int n) {
  EnrIdentite e = enTeteNouvelle(s, &EnrIdentite::NumAnimal, n);
  // The table also covers NumNational and Ordre, which enTeteNouvelle has just set from the same
  // boxes, so writing them again changes nothing.
  for (const BoiteIdentite& b : kBoitesIdentite) e.*b.champ = t(s.*b.boite);
  // Every choice other than 0 is stored as 1, including -1 for none chosen. etatNouveau applies
  // the same rule, so the identity and state records agree.
  e.Destination = s.destination == 0 ? 0 : 1;
  e.Reserve1 = 0;
  e.TypeEntree = t(s.type);
  e.Statut = "";  // present
  e.Notification = static_cast<std::int16_t>(s.notification);
  e.Passeport = static_cast<std::int16_t>(s.passeport);
  // The type box fills two fields, TypeEntree above and this one.
  e.Intervenant = t(s.type);
  e.Reserve2 = 0;
  e.Sexe = t(s.sexe);
  // No option chosen (-1) is stored as 0 in a new animal, while a correction keeps the value
  // already recorded.
  e.AideNaissance = static_cast<std::int16_t>(s.aideNaissance < 0 ? 0 : s.aideNaissance);
  e.Sevre = static_cast<std::int16_t>(s.sevre);
  return e;
}

EnrEtat etatNouveau(const SaisieAnimal& s, int n) {
  EnrEtat e = enTeteNouvelle(s, &EnrEtat::NumAnimal, n);
  e.Destination = s.destination == 0 ? 0 : 1;
  return e;
}

// Beyond the number, national number, band and order, the pedigree keeps the values of a blank
// record.
EnrGenea geneaNouvelle(const SaisieAnimal& s, int n) { return enTeteNouvelle(s, &EnrGenea::NumAnimal, n); }

EnrSortie sortieNouvelle(const SaisieAnimal& s, int n) {
  EnrSortie o = enTeteNouvelle(s, &EnrSortie::NumAnimal, n);
  o.Race = t(s.race);
  return o;
}

EnrAnimLot placementNouveau(const SaisieAnimal& s, int l) {
  // Built without enTeteNouvelle: a placement is numbered by its own record l and names the animal
  // by its national number, with no band or order set here.
  EnrAnimLot p = EnrAnimLot::disposition().vierge();
  p.NumEnr = static_cast<std::int16_t>(l);
  p.NumNational = t(s.numero);
  p.Lot = t(s.lot);
  p.TypeMouvement = "E";
  p.Date = t(s.lotDu);
  p.Localisation1 = t(s.localisation1);
  p.Localisation2 = t(s.localisation2);
  return p;
}

EnrViande peseeNaissance(const SaisieAnimal& s, int v) {
  // The number given is that of the weighing record, not the animal's.
  EnrViande p = enTeteNouvelle(s, &EnrViande::NumEnr, v);
  p.Categorie = t(s.categorie);
  p.Lot = t(s.lot);
  p.DatePesee = t(s.dateNaissance);
  p.AgeMoyen = 1;
  // The weighing covers a single animal, so the total and individual weights equal the birth
  // weight. peseeCorrigee changes the three together for the same reason.
  p.PoidsNaissance = p.PoidsTotal = p.PoidsIndividuel = t(s.poidsNaissance);
  p.NbAnimaux = 1;
  return p;
}

std::vector<EnrAgenda> entreesPlanProduction(const SaisieAnimal& s, const std::vector<EnrProposition>& plan,
                                             int premier) {
  return entreesPlan(s, plan, premier, std::string(genresAgenda::Viande));
}

std::vector<EnrAgenda> entreesPlan(const SaisieAnimal& s, const std::vector<EnrProposition>& plan, int premier,
                                   const std::string& genre) {
  std::vector<EnrAgenda> entrees;
  int a = premier;
  for (const EnrProposition& ligne : plan) {
    EnrAgenda e = EnrAgenda::disposition().vierge();
    // Every row of the plan gives one entry, so the numbers run without a gap: three rows from 12
    // take 12, 13 and 14.
    e.NumEnr = static_cast<std::int16_t>(a++);
    // The row's Code holds the number of days, rounded to a whole day: 30 with a birth on
    // 01/04/2024 gives 01/05/2024. The birth date must be readable, which dateNaissanceIllisible
    // lets the caller check first.
    e.DateRdv = ajouterJours(s.dateNaissance, static_cast<long>(std::nearbyint(nombreEnTete(ligne.Code))));
    e.Genre = genre;
    e.NumActe = 0;
    e.Objet = ligne.Libelle;
    e.Animal = t(s.numero);
    e.Lot = t(s.lot);
    e.Observation = t(s.observationNaissance);
    entrees.push_back(std::move(e));
  }
  return entrees;
}

namespace {

std::vector<ValeurParametre> valeursCourAnimal(const std::string& numero, const std::string& numNational,
                                               const std::string& bande, const std::string& ordre) {
  return {ValeurParametre::texte(numero), ValeurParametre::texte(numNational), ValeurParametre::texte(bande),
          ValeurParametre::texte(ordre), ValeurParametre::vide()};
}

}  // namespace

Resultat verifierCourAnimal(const std::string& numNational, const std::string& bande, const std::string& ordre) {
  // Quotes delimit the texts of the file and a line break ends its single line, so either one
  // inside a text would break the layout. The first text at fault is the one named in the message.
  for (const std::string* v : {&numNational, &bande, &ordre})
    if (v->find_first_of("\"\r\n") != std::string::npos)
      return Resultat::echec("Le texte « " + *v +
                             " » contient un guillemet ou un retour à la ligne.\rEnregistrement impossible.");
  return Resultat::reussite();
}

Resultat ecrireCourAnimal(const std::string& numero, const std::string& numNational, const std::string& bande,
                          const std::string& ordre) {
  // The texts are not checked at this point, unlike in ecrireCourAnimalBandeNue; calling
  // verifierCourAnimal beforehand is left to the caller.
  return ecrireParametres(chemins::CourAnimal, valeursCourAnimal(numero, numNational, bande, ordre));
}

Resultat ecrireCourAnimalBandeNue(const std::string& numero, const std::string& numNational, long bande,
                                  const std::string& ordre) {
  // The band is a number here and cannot hold a forbidden character, so an empty text takes its
  // place in the check. A refusal returns before the file is rewritten.
  if (Resultat r = verifierCourAnimal(numNational, "", ordre); !r) return r;
  return ecrireParametres(chemins::CourAnimal,
                          {ValeurParametre::texte(numero), ValeurParametre::texte(numNational),
                           ValeurParametre::nombre(bande), ValeurParametre::texte(ordre), ValeurParametre::vide()});
}

// --- Correction of an existing animal ----------------------------------------------------------

EnrIdentite identiteCorrigee(const EnrIdentite& lue, const SaisieAnimal& c, const SaisieAnimal& s, int n) {
  EnrIdentite e = lue;
  e.NumAnimal = static_cast<std::int16_t>(n);
  // Box is compared with box, never with the record, so a stored text that the sheet displays
  // differently is not rewritten unless the user changed it.
  for (const BoiteIdentite& b : kBoitesIdentite)
    if (s.*b.boite != c.*b.boite) e.*b.champ = t(s.*b.boite);
// Relies on the names s (sheet now) and c (sheet as loaded) in the calling function. The variadic
// part lets the action contain commas. The macro serves the three correction functions and is
// undefined at the end of the last one.
#define KORVEL_SI_CHANGE(champ, ...) \
  if (s.champ != c.champ) { __VA_ARGS__; }
  KORVEL_SI_CHANGE(bande, e.Bande = entierDeBoite(s.bande))
  if (s.destination != c.destination && s.destination >= 0) e.Destination = s.destination == 0 ? 0 : 1;
  KORVEL_SI_CHANGE(notification, e.Notification = static_cast<std::int16_t>(s.notification))
  KORVEL_SI_CHANGE(passeport, e.Passeport = static_cast<std::int16_t>(s.passeport))
  if (s.sexe != c.sexe && !s.sexe.empty()) e.Sexe = t(s.sexe);
  // Going back to no choice (-1) keeps the stored value. The destination and the sex have the same
  // guard, which is why these three do not use the macro.
  if (s.aideNaissance != c.aideNaissance && s.aideNaissance >= 0)
    e.AideNaissance = static_cast<std::int16_t>(s.aideNaissance);
  KORVEL_SI_CHANGE(sevre, e.Sevre = static_cast<std::int16_t>(s.sevre))
  return e;
}

EnrAnimLot placementCorrige(const EnrAnimLot& lu, const SaisieAnimal& c, const SaisieAnimal& s, int r) {
  EnrAnimLot p = lu;
  p.NumEnr = static_cast<std::int16_t>(r);
  // The identity, the placement and the weighing each hold a copy of the national number, so each
  // correction function carries a change of that box into its own record.
  KORVEL_SI_CHANGE(numero, p.NumNational = rogner(s.numero))
  KORVEL_SI_CHANGE(lot, p.Lot = t(s.lot))
  KORVEL_SI_CHANGE(lotDu, p.Date = t(s.lotDu))
  KORVEL_SI_CHANGE(localisation1, p.Localisation1 = t(s.localisation1))
  KORVEL_SI_CHANGE(localisation2, p.Localisation2 = t(s.localisation2))
  return p;
}

EnrViande peseeCorrigee(const EnrViande& lue, const SaisieAnimal& c, const SaisieAnimal& s, int r) {
  // Fields with no line below, such as AgeMoyen and NbAnimaux, keep the values read.
  EnrViande p = lue;
  p.NumEnr = static_cast<std::int16_t>(r);
  KORVEL_SI_CHANGE(numero, p.NumNational = t(s.numero))
  KORVEL_SI_CHANGE(bande, p.Bande = entierDeBoite(s.bande))
  KORVEL_SI_CHANGE(ordre, p.Ordre = t(s.ordre))
  KORVEL_SI_CHANGE(categorie, p.Categorie = t(s.categorie))
  KORVEL_SI_CHANGE(lot, p.Lot = t(s.lot))
  KORVEL_SI_CHANGE(dateNaissance, p.DatePesee = t(s.dateNaissance))
  KORVEL_SI_CHANGE(poidsNaissance, p.PoidsNaissance = p.PoidsTotal = p.PoidsIndividuel = t(s.poidsNaissance))
#undef KORVEL_SI_CHANGE
  return p;
}

}  // namespace korvel

namespace korvel {

namespace {
// Chooses how the counts are written. With a count of 12 on file and 10 to write, true leaves 10
// and false leaves 12.
bool compteExact(const PlanEcriture& plan) { return plan.reprise() == PlanEcriture::Reprise::ToutReprendre; }
}  // namespace

NouvelAnimal nouvelAnimal(const SaisieAnimal& s, int n, int l, int v) {
  // The values follow the order of the fields of NouvelAnimal. The agenda starts empty, for the
  // caller to fill before planifierSuiteAnimal.
  return {n, identiteNouvelle(s, n), etatNouveau(s, n), geneaNouvelle(s, n), sortieNouvelle(s, n),
          l, placementNouveau(s, l), v, peseeNaissance(s, v), {}};
}

void planifierAnimal(PlanEcriture& plan, const NouvelAnimal& a, int partie) {
  plan.enregistrement(chemins::Identites, a.n, a.identite, partie);
  plan.enregistrement(chemins::Etat, a.n, a.etat, partie);
  plan.enregistrement(chemins::Genea, a.n, a.genea, partie);
  plan.enregistrement(chemins::Sorties, a.n, a.sortie, partie);
  // Queued after the four records, so that the count does not announce an animal whose records are
  // still to come.
  plan.compteur(compteurs::Identites, a.n, partie, compteExact(plan));
}

void planifierSuiteAnimal(PlanEcriture& plan, const NouvelAnimal& a, int partie) {
  const bool exact = compteExact(plan);
  // In NouvelAnimal, placement and pesee are record numbers, while lot and viande are the records
  // themselves.
  plan.enregistrement(compteurs::AnimLots.fichier, a.placement, a.lot, partie);
  plan.compteur(compteurs::AnimLots, a.placement, partie, exact);
  plan.enregistrement(compteurs::Viande.fichier, a.pesee, a.viande, partie);
  plan.compteur(compteurs::Viande, a.pesee, partie, exact);
  // A group without entries still queues its count, so compte must be set even then.
  for (const RendezVousNouvelAnimal& g : a.agenda) {
    for (const EnrAgenda& e : g.entrees) plan.enregistrement(compteurs::Agenda.fichier, e.NumEnr, e, partie);
    plan.compteur(compteurs::Agenda, g.compte, partie, exact);
  }
}

}  // namespace korvel
