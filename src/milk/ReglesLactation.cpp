#include "ReglesLactation.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include "ChampsBruts.h"
#include "Chemins.h"
#include "Codec.h"
#include "Compteur.h"
#include "Dates.h"
#include "EnrLait.h"
#include "EvenementsRepro.h"
#include "FichierEnregistrements.h"
#include "Parametres.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel::lait {
namespace {

// Blanks that separate the fragments of a line.
constexpr const char* kSeparation = "      - ";
// The fields of every control kept for the herd's figures: the two dates and five figures.
constexpr std::size_t kChampsReleves = 7;

// A control of the ewe as the grid lists it, with its two dates for the herd's records.
struct ControleListe {
  int numero = 0;
  EnrLait lait;
};

// What a herd record adds to the figures.
struct Apport {
  double prodJour = 0, quantite = 0, tb = 0, tp = 0, cellules = 0;
};

// A date as stored (at most kDateCourte bytes: the dates' fields are ten bytes wide) in two words
// with its length, so that every record of the herd's file is looked up among her few dates
// without a comparison of bytes by call.
constexpr std::size_t kDateCourte = 15;
struct DateCourte {
  std::uint64_t debut = 0, suite = 0;
  bool operator==(const DateCourte&) const = default;
};
DateCourte dateCourte(std::string_view v) {
  char b[16] = {};
  std::memcpy(b, v.data(), v.size());
  b[15] = static_cast<char>(v.size());
  DateCourte d;
  std::memcpy(&d.debut, b, 8);
  std::memcpy(&d.suite, b + 8, 8);
  return d;
}
struct HachageDateCourte {
  std::size_t operator()(const DateCourte& d) const noexcept {
    return static_cast<std::size_t>((d.debut * 0x9E3779B97F4A7C15ull) ^ d.suite);
  }
};

LigneLactation ligneDeControle(int n, const EnrLait& l) {
  return {std::to_string(n),     std::to_string(l.NumLactation), std::to_string(l.NumControle), rogner(l.DateDebut),
          rogner(l.DateControle), rogner(l.QteLait),             rogner(l.ProdJour),             rogner(l.Tb),
          rogner(l.Tp),           rogner(l.Germes),              rogner(l.Cellules),             rogner(l.Spores),
          rogner(l.Lipolyse),     rogner(l.Inhib),               rogner(l.Observation)};
}

// The whole part of a quotient, as text.
std::string partieEntiere(double v) { return texteNombre(std::floor(v)); }

}  // namespace

const std::array<const char*, kColonnesLactation>& titresLactation() {
  static const std::array<const char*, kColonnesLactation> t = {"",      "N° Lact", "N°Ctrl", "Déb Ctrl", "Fin Ctrl",
                                                                "Prod/Ctrl", "Prod/J", "TB",    "TP",       "Germes",
                                                                "Cell.", "Spores",  "Lipo",   "Inhib",    "Observation"};
  return t;
}

const std::array<int, kColonnesLactation>& largeursLactation() {
  static const std::array<int, kColonnesLactation> l = {0, 700, 700, 1000, 1000, 700, 700, 700,
                                                        700, 700, 700, 700, 700, 700, 5000};
  return l;
}

const std::array<const char*, 5>& legendesTroupeau() {
  static const std::array<const char*, 5> l = {"Ensemble du troupeau - Total lactation : ", "Moyenne / Jour :", "TB : ",
                                               "TP : ", "Cell : "};
  return l;
}

FicheLactation ficheLactation(const LigneTroupeauLait& ligne) {
  FicheLactation f;
  LigneTroupeauLait t;
  for (std::size_t i = 0; i < t.size(); ++i) t[i] = rogner(ligne[i]);
  const std::string& numero = t[0];
  for (std::size_t i = 0; i < f.troupeau.size(); ++i) f.troupeau[i] = legendesTroupeau()[i];

  // A first reading of Lait.fic: her records, whole.
  const int dernier = dernierEnregistrement(compteurs::Lait);
  const auto& cNumero = champ<EnrLait>("NumNational");
  const std::array<const Champ<EnrLait>*, kChampsReleves> releves = {
      &champ<EnrLait>("DateDebut"), &champ<EnrLait>("DateControle"), &champ<EnrLait>("ProdJour"),
      &champ<EnrLait>("QteLait"),   &champ<EnrLait>("Tb"),           &champ<EnrLait>("Tp"),
      &champ<EnrLait>("Cellules")};
  const std::string stocke = versCp1252(numero);
  std::vector<ControleListe> siens;
  const auto& tout = EnrLait::disposition();
  const FichierEnregistrements<EnrLait> fichier{std::string(compteurs::Lait.fichier)};
  EnrLait l{};
  if (!stocke.empty())
    fichier.parcourirOctets(dernier, [&](int n, const char* slot) {
      if (estSupprime(texteStocke(slot, cNumero))) return;
      if (texteBrut(slot, cNumero, true) != stocke) return;
      tout.decoder(slot, l);
      siens.push_back({n, l});
    });

  // Her controls, newest first: those of the lactation of her most recently written control.
  f.trouvee = !siens.empty();
  int lactation = 0;
  for (auto it = siens.rbegin(); it != siens.rend(); ++it) {
    if (lactation == 0) lactation = it->lait.NumLactation;
    if (it->lait.NumLactation != lactation) continue;
    f.controles.push_back(ligneDeControle(it->numero, it->lait));
  }

  // The herd of the listed controls: which rows each record matches by its dates (as stored).
  std::vector<std::string> datesLignes;
  datesLignes.reserve(f.controles.size() * 2);
  for (const LigneLactation& c : f.controles) {
    datesLignes.push_back(versCp1252(c[3]));
    datesLignes.push_back(versCp1252(c[4]));
  }
  // (A date longer than a date's field is no record's.)
  std::unordered_map<DateCourte, std::vector<std::size_t>, HachageDateCourte> parDebut, parFin;
  for (std::size_t r = 0; r < f.controles.size(); ++r) {
    if (datesLignes[2 * r].size() <= kDateCourte) parDebut[dateCourte(datesLignes[2 * r])].push_back(r);
    if (datesLignes[2 * r + 1].size() <= kDateCourte) parFin[dateCourte(datesLignes[2 * r + 1])].push_back(r);
  }
  // For each row, its herd records in the order of the file: a second reading of Lait.fic, which
  // looks at the stored bytes of the two dates and of the five figures of every record not erased.
  std::vector<std::vector<Apport>> troupeauDe(f.controles.size());
  if (!f.controles.empty()) {
    std::vector<char> marque(f.controles.size(), 0);
    std::vector<std::size_t> lignes;
    fichier.parcourirOctets(dernier, [&](int, const char* slot) {
      if (estSupprime(texteStocke(slot, cNumero))) return;
      const auto valeur = [&](std::size_t i) { return texteStocke(slot, *releves[i]); };
      lignes.clear();
      for (std::size_t i : {std::size_t{0}, std::size_t{1}}) {
        const auto& index = i == 0 ? parDebut : parFin;
        const std::string_view date = rognee(valeur(i));
        if (date.size() > kDateCourte) continue;
        const auto it = index.find(dateCourte(date));
        if (it == index.end()) continue;
        for (std::size_t ligneRangee : it->second)
          if (!marque[ligneRangee]) marque[ligneRangee] = 1, lignes.push_back(ligneRangee);
      }
      if (lignes.empty()) return;
      const Apport a{nombreEnTete(valeur(2)), nombreEnTete(valeur(3)), nombreEnTete(valeur(4)), nombreEnTete(valeur(5)),
                     nombreEnTete(valeur(6))};
      for (std::size_t ligneRangee : lignes) {
        troupeauDe[ligneRangee].push_back(a);
        marque[ligneRangee] = 0;
      }
    });
  }
  // The sums, row after row, each row's records from the last written down.
  double nombre = 0, prodJour = 0, quantite = 0, tb = 0, nbTb = 0, tp = 0, nbTp = 0, cellules = 0, nbCellules = 0;
  for (const auto& apports : troupeauDe)
    for (auto it = apports.rbegin(); it != apports.rend(); ++it) {
      nombre += 1;
      prodJour += it->prodJour;
      quantite += it->quantite;
      if (it->tb > 0) tb += it->tb, nbTb += 1;
      if (it->tp > 0) tp += it->tp, nbTp += 1;
      if (it->cellules > 0) cellules += it->cellules, nbCellules += 1;
    }
  for (double* v : {&prodJour, &nombre, &tb, &nbTb, &tp, &nbTp, &cellules, &nbCellules})
    if (*v < 1) *v = 1;
  f.troupeau[0] += texteNombre(quantite);
  f.troupeau[1] += partieEntiere(prodJour / nombre);
  f.troupeau[2] += partieEntiere(tb / nbTb);
  f.troupeau[3] += partieEntiere(tp / nbTp);
  f.troupeau[4] += partieEntiere(cellules / nbCellules);

  // Her lines, with the figures of her current lactation.
  std::string duree, tarissement, total, moyenne, prevision;
  const auto lactations = f.trouvee ? dernieresLactations({numero}) : decltype(dernieresLactations({})){};
  if (const auto lacta = lactations.find(numero); lacta != lactations.end()) {
    const EnrLacta& l = lacta->second.second;
    tarissement = rogner(l.DateTarissement);
    total = rogner(l.Cumul);
    const auto jours = ecartJours(rogner(l.DateAgnelage), f.controles.front()[4]);
    if (jours && *jours != 0) {
      const long d = std::labs(*jours);
      const double parJour = std::floor(nombreEnTete(l.Cumul) / static_cast<double>(d));
      const double dureeMoyenne = nombreEnTete(lireParametres(chemins::PropLait, 8)[6]);
      duree = std::to_string(d);
      moyenne = texteNombre(parJour);
      prevision = texteNombre(parJour * dureeMoyenne);
    }
  }
  f.lignes[0] = numero + kSeparation + t[1] + kSeparation + t[2] + kSeparation + "Age : " + t[3] + kSeparation +
                "Lot : " + t[4];
  f.lignes[1] = "Agnelage : " + t[5] + kSeparation + "N° lact. : " + t[6] + kSeparation + "Durée : " + duree + " jours" +
                kSeparation + "à tarir le : " + tarissement;
  f.lignes[2] = "Total lactation : " + total + kSeparation + "Moyenne/jour : " + moyenne + kSeparation +
                "Total prév/lactation : " + prevision;
  return f;
}

}  // namespace korvel::lait
