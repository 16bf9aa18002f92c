/*
 * Turns a litter and the sheet's entries into starting figures, a weighing record, list cells and
 * chart series. The functions keep no state between calls and leave the filing to their caller.
 * The three starting figures pass through one floor of 1, while a save combines the entries with
 * the litter's rank and summary.
 */
#include "ReglesPeseePortee.h"

#include <cmath>

#include "Dates.h"
#include "Texte.h"

namespace korvel::carriere {
namespace {

// Text and value are replaced together, so they agree; the negated test also catches NaN.
DepartPortee auMoinsUn(std::string texte, double valeur) {
  if (!(valeur >= 1)) return {"1", 1};
  return {std::move(texte), valeur};
}

// A count of the summary: its value rounded, at least two digits ("03", "12", "-03", "100").
std::string deuxChiffres(double valeur) {
  // The sign is taken after rounding, so -0.4 gives "00", not "-00".
  const double v = arrondiAuPair(valeur);
  std::string t = texteNombre(std::fabs(v));
  if (t.size() < 2) t.insert(0, 2 - t.size(), '0');
  return v < 0 ? "-" + t : t;
}

// A weight of the summary: two decimals and at least two digits before the point ("05.00").
std::string poidsResume(double valeur) {
  std::string t = deuxDecimales(std::fabs(valeur));
  const std::size_t point = t.find('.');
  if (point != std::string::npos && point < 2) t.insert(0, 2 - point, '0');
  return valeur < 0 ? "-" + t : t;
}

}  // namespace

DepartPortee nombrePortee(const ui::PorteePesee& p) {
  const std::string& texte = valeurNumerique(p.vivants) > 0 ? p.vivants : p.comptes[0];
  return auMoinsUn(texte, arrondiAuPair(valeurNumerique(texte)));
}

DepartPortee agePortee(const ui::PorteePesee& p, std::string_view aujourdhui) {
  const auto jours = ecartJours(p.dateAgnelage, aujourdhui);
  if (!jours) return {"1", 1};
  return auMoinsUn(std::to_string(*jours), static_cast<double>(*jours));
}

DepartPortee poidsNaissancePortee(const ui::PorteePesee& p) {
  return auMoinsUn(p.poidsIndividuel, static_cast<float>(valeurNumerique(p.poidsIndividuel)));
}

// Five two-digit counts with slashes take 15 characters and "12.50" the last 5; a count of 100
// pushes out the final decimal.
std::string resumePortee(const ui::PorteePesee& p) {
  std::string r;
  for (const std::string& c : p.comptes) r += deuxChiffres(valeurNumerique(c)) + "/";
  r += poidsResume(valeurNumerique(p.poidsTotal));
  return r.substr(0, kLongueurResume);
}

std::optional<std::int16_t> rangPortee(const ui::PorteePesee& p) { return entierDeuxOctets(valeurNumerique(p.rang)); }

Resultat peseePortee(const ui::PorteePesee& p, const SaisiePesee& s, EnrViande& pesee) {
  const auto rang = rangPortee(p);
  // Tested before the record is touched, so this refusal leaves the caller's weighing as it was.
  if (!rang)
    return Resultat::echec(
        "Rang d'agnelage incorrect : il doit être un nombre entier de -32768 à 32767. Rien n'a été enregistré.");
  if (Resultat r = peseeDeLaSaisie(s, pesee); !r) return r;
  pesee.NumNational = p.brebis;
  pesee.Bande = *rang;
  pesee.Ordre = resumePortee(p);
  pesee.Categorie = p.categorie;
  pesee.Lot = p.lot;
  return Resultat::reussite();
}

LignePesee lignePortee(int n, const EnrViande& v) {
  LignePesee l = lignePesee(n, v);
  l[PeseeAge] = texteAge(v.AgeMoyen);
  return l;
}

// Ages and weighings are paired by position, not by nearest age.
SeriesCroissance seriesPortee(const std::vector<PointReference>& points,
                                          const std::vector<PeseeListee>& pesees) {
  SeriesCroissance s;
  const std::size_t n = std::min(points.size(), kPointsPortee);
  // The rows of the list, oldest first; without any weighing, the list's empty row.
  std::vector<PeseeListee> lignes(pesees.rbegin(), pesees.rend());
  if (lignes.empty()) lignes.push_back({});
  for (std::size_t k = 0; k < n; ++k) {
    const double ageReference = valeurNumerique(points[k].libelle);
    s.etiquettes.push_back(texteNombre(ageReference));
    s.type.push_back(valeurNumerique(points[k].poids));
    // The label and reference weight are already added, so "animal" may be shorter than the other
    // two series.
    if (k >= lignes.size()) continue;
    const PeseeListee& l = lignes[k];
    // With gmq 250, age 40, reference age 30 and weight 15, the product is 2500, the quotient 2.5
    // is cut to 2, and the point is 13.
    const double produit = arrondiAuPair(valeurNumerique(l.gmq) * (valeurNumerique(l.age) - ageReference));
    s.animal.push_back(valeurNumerique(l.poids) - std::trunc(produit / 1000.0));
  }
  return s;
}

}  // namespace korvel::carriere
