/*
 * Works out a sheep weighing's figures from the texts shown in the sheet's boxes, and gives texts
 * back. The functions share no state: the caller carries results from one to the next, so the mean
 * age and birth weight of moyennes can feed figuresDuTotal, whose weight per animal and daily gain
 * suit estimerPoids and estimerDate. Intermediate results are often rounded, written and read back
 * before the next step, so that later figures agree with those displayed. Input that cannot be
 * used gives empty texts, an empty optional or -1.
 */
#include "FiguresCroissance.h"

#include <charconv>
#include <cmath>

#include "Dates.h"
#include "ListeTriee.h"
#include "Texte.h"

namespace korvel {
namespace {

bool finitDeJours(const std::string& t) {
  static constexpr std::string_view kJours = "jours";
  return t.size() >= kJours.size() && std::string_view(t).substr(t.size() - kJours.size()) == kJours;
}

// A value rounded to 2 decimals, as a number written with two decimals and read back (never through
// the desktop's locale).
double deuxDecimalesRelues(double v) {
  const std::string t = deuxDecimales(v);
  double lu = 0;
  // Falls back to the unrounded value when the text cannot be read as a number.
  if (t.empty() || std::from_chars(t.data(), t.data() + t.size(), lu).ec != std::errc()) return v;
  return lu;
}

}  // namespace

// "45 jours" gives 45 and "2 mois" gives 60: whatever the unit written, a cell not ending in
// "jours" counts as months.
double ageEnJours(std::string_view cellule) {
  const std::string t = rogner(cellule);
  if (t.empty()) return 0;
  const double n = valeurNumerique(t);
  return finitDeJours(t) ? n : n * kJoursParMois;
}

// Every animal counts in the divisor, even with an empty cell, which adds 0: "45 jours" and ""
// give 22.5, rounded to the even 22.
Moyennes moyennes(const std::vector<CellulesAnimal>& animaux) {
  Moyennes m;
  if (animaux.empty()) return m;
  double ages = 0, poids = 0;
  for (const CellulesAnimal& a : animaux) {
    ages += ageEnJours(a.age);
    poids += valeurNumerique(a.poidsNaissance);
  }
  const double n = static_cast<double>(animaux.size());
  const double age = arrondiAuPair(ages / n);
  m.texteAge = texteNombre(age);
  // The cap keeps the conversion to long long within range.
  m.ageJours = age < 1 ? 1 : static_cast<long long>(std::min(age, 1e15));
  m.poidsNaissance = static_cast<float>(deuxDecimalesRelues(poids / n));
  m.textePoidsNaissance = texteReel(m.poidsNaissance);
  return m;
}

std::vector<PointReference> ordreListe(std::vector<PointReference> points) {
  std::vector<std::string> libelles;
  libelles.reserve(points.size());
  for (const PointReference& p : points) libelles.push_back(p.libelle);
  std::vector<PointReference> tries;
  tries.reserve(points.size());
  // The labels were copied as sort keys beforehand, so moving the points out here leaves the order
  // intact.
  for (std::uint32_t i : ordreCollation(libelles)) tries.push_back(std::move(points[i]));
  return tries;
}

int ageReferenceProche(const std::vector<double>& ages, double age) {
  const int n = static_cast<int>(ages.size());
  if (n == 0) return -1;
  // With ages 30, 60, 90 and age 75, k = 2 compares 15 with 15 and takes 90; at 70 it compares 20
  // with 10, goes down and takes 60.
  for (int k = n - 1; k >= 1; --k)
    if (ages[static_cast<std::size_t>(k)] - age <= age - ages[static_cast<std::size_t>(k - 1)]) return k;
  return 0;
}

int ageReferenceProche(const std::vector<PointReference>& points, double age) {
  std::vector<double> ages;
  ages.reserve(points.size());
  for (const PointReference& p : points) ages.push_back(valeurNumerique(p.libelle));
  return ageReferenceProche(ages, age);
}

std::string texteEcart(double valeur) {
  const std::string t = texteNombre(valeur);
  // The sign is decided on the number as written, so it matches the text shown.
  return valeurNumerique(t) > 0 ? "+" + t : t;
}

std::optional<Figures> figuresDuTotal(const BaseFigures& b) {
  const double total = valeurNumerique(b.total);
  // Written as a negation so that a NaN total is refused too.
  if (!(total > 0) || b.nbAnimaux <= 0) return std::nullopt;
  const double age = static_cast<double>(std::max<long long>(1, b.ageJours));
  Figures f;
  const double poids = arrondiAuPair(total / static_cast<double>(b.nbAnimaux));
  f.poidsIndividuel = texteNombre(poids);
  // The gain in single precision, as the files have always held it; the daily gain is worked out
  // from the gain as shown, so that it agrees with the figure the breeder reads.
  f.gain = texteReel(static_cast<float>(poids) - b.poidsNaissance);
  // 100 kg for 3 animals gives 33 kg; less 4.5 at birth, the gain is 28.5, and over 45 days 633.33
  // becomes 633. A loss rounds away from zero: -11.1 gives -12.
  const double gmq = std::floor(valeurNumerique(f.gain) * 1000.0 / age);
  f.gmq = texteNombre(gmq);
  if (b.reference) {
    f.ecartGmq = texteEcart(valeurNumerique(f.gmq) - valeurNumerique(b.gmqReference));
    const double ageReference = valeurNumerique(b.ageReference);
    if (ageReference != 0) {
      // With a reference of 70 kg at 60 days and an age shown of 45, the line expects 22.5 kg
      // above the base; an animal of 33 kg is 7 below it, so the deviation is -29.5, shown as -30.
      const double attendu = (valeurNumerique(b.poidsReference) - kPoidsBase) / ageReference * valeurNumerique(b.ageAffiche);
      f.ecartPoids = texteEcart(arrondiAuPair((valeurNumerique(f.poidsIndividuel) - kPoidsBase) - attendu));
    }
  }
  f.gmqEstimation = f.gmq;
  return f;
}

bool dateComplete(std::string_view texte) {
  const std::string t = rogner(texte);
  // The fixed shape is checked first, so lireDate sees only ten characters with both slashes in
  // place.
  if (t.size() != 10 || t[2] != '/' || t[5] != '/') return false;
  const auto d = lireDate(t);
  if (!d) return false;
  if (d->jour < 1 || d->jour > 31 || d->mois < 1 || d->mois > 12) return false;
  if (d->mois == 2 && d->jour > 29) return false;
  if ((d->mois == 4 || d->mois == 6 || d->mois == 9 || d->mois == 11) && d->jour > 30) return false;
  return d->annee >= 1900;
}

std::optional<AgeDeplace> deplacerAge(std::string_view nouvelleDate, std::string_view dateAge,
                                      std::string_view ageAffiche) {
  if (!dateComplete(nouvelleDate)) return std::nullopt;
  const auto jours = ecartJours(dateAge, nouvelleDate);
  if (!jours || *jours == 0) return std::nullopt;
  // An earlier date lowers the age, possibly below 1; figuresDuTotal raises its own divisor back
  // to 1.
  const double age = valeurNumerique(ageAffiche) + static_cast<double>(*jours);
  return AgeDeplace{texteNombre(age), static_cast<long long>(arrondiAuPair(age))};
}

EstimationPoids estimerPoids(std::string_view datePesee, std::string_view dateObjectif, std::string_view poidsIndividuel,
                             std::string_view gmq) {
  EstimationPoids e;
  const auto d0 = lireDate(datePesee), d1 = lireDate(dateObjectif);
  if (!d0 || !d1) return e;
  const long j0 = numeroJour(*d0), j1 = numeroJour(*d1);
  e.datesNonConcordantes = j0 > j1;
  const double jours = static_cast<double>(j1 > j0 ? j1 - j0 : j0 - j1);
  // 33 kg with 633 g a day over 10 days gives 39.33, so 39; swapped dates give the same weight,
  // with the flag set.
  e.poids = texteNombre(arrondiAuPair(valeurNumerique(poidsIndividuel) + jours * valeurNumerique(gmq) / 1000.0));
  return e;
}

std::string estimerDate(std::string_view datePesee, std::string_view poidsObjectif, std::string_view poidsIndividuel,
                        std::string_view gmq) {
  const double g = valeurNumerique(gmq);
  const auto d0 = lireDate(datePesee);
  if (g == 0 || !d0) return {};
  // From 33 kg to 40 at 633 g a day, 11.06 days become 11; down to 30, -4.74 become -5.
  const double jours = std::floor((valeurNumerique(poidsObjectif) - valeurNumerique(poidsIndividuel)) * 1000.0 / g);
  // Beyond some ten thousand years no date can be written.
  if (!std::isfinite(jours) || std::fabs(jours) > 4e6) return {};
  const DateCivile d = depuisNumeroJour(numeroJour(*d0) + static_cast<long>(jours));
  if (d.annee < 1900 || d.annee > 9999) return {};
  return formaterDate(d);
}

SeriesCroissance seriesCroissance(const std::vector<PointReference>& points, const std::vector<PeseeListee>& pesees) {
  SeriesCroissance s;
  for (const PointReference& p : points) {
    const double a = valeurNumerique(p.libelle);
    s.etiquettes.push_back(texteNombre(a));
    s.type.push_back(valeurNumerique(p.poids));
    // From the oldest weighing listed up to the newest: the newest at that age or later decides.
    double valeur = 0;
    for (auto r = pesees.rbegin(); r != pesees.rend(); ++r) {
      const double age = valeurNumerique(r->age);
      // No early exit: each later match overwrites the one before. A weighing of 33 kg at 70 days
      // with 600 g a day gives 27 kg at age 60.
      if (age >= a) valeur = valeurNumerique(r->poids) - valeurNumerique(r->gmq) * (age - a) / 1000.0;
    }
    s.animal.push_back(valeur);
  }
  return s;
}

}  // namespace korvel
