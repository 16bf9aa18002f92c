#include "ReglesPesee.h"

#include "Chemins.h"
#include "Dates.h"
#include "ListeTriee.h"
#include "Listes.h"
#include "Pesees.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel {
namespace {

std::string texteRogne(const std::string& champ) { return rogner(texteEcrit(champ)); }
// A date as the history shows it: an empty date empty.
std::string dateRognee(const std::string& champ) { return std::string(dateAffichee(texteRogne(champ))); }

// A number of the save that goes into a 2-byte field, or the refusal naming it.
bool entierPesee(const std::string& texte, std::int16_t& valeur) {
  const auto v = entierDeuxOctets(valeurNumerique(texte));
  if (!v) return false;
  valeur = *v;
  return true;
}

const char* const kRienEnregistre = " Rien n'a été enregistré.";

}  // namespace

const std::array<const char*, kColonnesPesees>& titresPesees() {
  static const std::array<const char*, kColonnesPesees> t = {
      "", "Date", "Nb", "Lot", "Pds Naiss", "Age", "Poids", "Ecart", "GMQ", "Ecart", "Aptitude", "Niv.", "Observation",
      "Date Prév", "Pds Prév"};
  return t;
}

const std::array<int, kColonnesPesees>& largeursPesees() {
  static const std::array<int, kColonnesPesees> l = {0, 1000, 500, 1800, 700, 700, 700, 700,
                                                     700, 700, 1800, 500, 2000, 1000, 700};
  return l;
}

LignePesee lignePesee(int n, const EnrViande& v) {
  LignePesee l;
  l[PeseeNumero] = std::to_string(n);
  l[PeseeDate] = dateRognee(v.DatePesee);
  l[PeseeNb] = std::to_string(v.NbAnimaux);
  l[PeseeLot] = texteRogne(v.Lot);
  l[PeseePoidsNaissance] = texteRogne(v.PoidsNaissance);
  l[PeseeAge] = std::to_string(v.AgeMoyen) + " jours";
  l[PeseePoids] = texteRogne(v.PoidsIndividuel);
  l[PeseeEcartPoids] = texteRogne(v.EcartPoids);
  l[PeseeGmq] = texteRogne(v.Gmq);
  l[PeseeEcartGmq] = texteRogne(v.EcartGmq);
  l[PeseeAptitude] = texteRogne(v.Aptitude);
  l[PeseeNiveau] = std::to_string(v.Niveau);
  l[PeseeObservation] = texteRogne(v.Observation);
  l[PeseeDatePrevue] = dateRognee(v.DateEstimee);
  l[PeseePoidsPrevu] = texteRogne(v.PoidsObjectif);
  return l;
}

bool nommeUnAnimal(const AnimalPese& a) { return valeurNumerique(a.numero) > 0; }

std::vector<PointReference> lirePointsReference() {
  std::vector<PointReference> points;
  for (const EnrProposition& p : lireListe(chemins::CroissViande))
    points.push_back({p.Libelle, rogner(texteEcrit(p.Code)), p.Valeur});
  return points;
}

std::vector<Aptitude> lireAptitudes(bool triees) {
  std::vector<Aptitude> aptitudes;
  for (const EnrProposition& p : lireListe(chemins::PerfViande)) aptitudes.push_back({p.Libelle, p.Numero});
  if (!triees) return aptitudes;
  std::vector<std::string> libelles;
  libelles.reserve(aptitudes.size());
  for (const Aptitude& a : aptitudes) libelles.push_back(a.libelle);
  std::vector<Aptitude> tries;
  tries.reserve(aptitudes.size());
  for (std::uint32_t i : ordreCollation(libelles)) tries.push_back(aptitudes[i]);
  return tries;
}

Resultat peseeDeLaSaisie(const SaisiePesee& s, EnrViande& commun) {
  commun = EnrViande::disposition().vierge();
  if (!entierPesee(s.age, commun.AgeMoyen))
    return Resultat::echec(std::string("Age incorrect : l'âge moyen doit être un nombre entier de jours de -32768 à 32767.") +
                           kRienEnregistre);
  if (!entierPesee(s.nombre, commun.NbAnimaux))
    return Resultat::echec(
        std::string("Nombre d'animaux incorrect : il doit être un nombre entier de -32768 à 32767.") + kRienEnregistre);
  if (!entierPesee(s.niveau, commun.Niveau)) return Resultat::echec(std::string(kNiveauIncorrect) + "." + kRienEnregistre);
  // The weight per animal as the figures work it out, and as the box shows it.
  const double total = valeurNumerique(s.poidsTotal), nombre = arrondiAuPair(valeurNumerique(s.nombre));
  if ((total > 0 && nombre > 0 && !poidsParAnimalAdmis(arrondiAuPair(total / nombre))) ||
      !poidsParAnimalAdmis(valeurNumerique(s.poidsIndividuel)))
    return Resultat::echec(std::string(kPoidsIncorrect) + "." + kRienEnregistre);
  commun.Aptitude = s.aptitude;
  commun.DatePesee = s.datePesee;
  commun.PoidsNaissance = s.poidsNaissance;
  commun.PoidsTotal = s.poidsTotal;
  commun.PoidsIndividuel = s.poidsIndividuel;
  commun.Gmq = s.gmq;
  commun.EcartGmq = s.ecartGmq;
  commun.Gain = s.gain;
  commun.EcartPoids = s.ecartPoids;
  commun.Observation = s.observation;
  commun.GmqEstimation = s.gmqEstimation;
  commun.DateObjectif = s.dateObjectif;
  commun.PoidsEstime = s.poidsEstime;
  commun.PoidsObjectif = s.poidsObjectif;
  commun.DateEstimee = s.dateEstimee;
  return Resultat::reussite();
}

Resultat peseesDeLaSaisie(const std::vector<AnimalPese>& animaux, const SaisiePesee& s, std::vector<EnrViande>& pesees) {
  pesees.clear();
  EnrViande commun;
  if (Resultat r = peseeDeLaSaisie(s, commun); !r) return r;
  for (const AnimalPese& a : animaux) {
    if (!nommeUnAnimal(a)) continue;
    EnrViande v = commun;
    v.NumNational = a.identification;
    if (!entierPesee(a.bande, v.Bande)) {
      pesees.clear();
      return Resultat::echec("Bande incorrecte pour l'animal " + a.identification +
                             " : elle doit être un nombre entier de -32768 à 32767." + kRienEnregistre);
    }
    v.Ordre = a.ordre;
    v.Categorie = a.categorie;
    v.Lot = a.lot;
    pesees.push_back(std::move(v));
  }
  if (pesees.empty())
    return Resultat::echec(std::string("Aucun animal à peser : les animaux concernés n'en nomment aucun.") +
                           kRienEnregistre);
  return Resultat::reussite();
}

Resultat enregistrerPesees(const std::vector<AnimalPese>& animaux, const SaisiePesee& s, int& premier) {
  premier = 0;
  std::vector<EnrViande> pesees;
  if (Resultat r = peseesDeLaSaisie(animaux, s, pesees); !r) return r;
  return ajouterPesees(pesees, premier);
}

}  // namespace korvel
