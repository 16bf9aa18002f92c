#include "CarnetSanitaire.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <tuple>
#include <unordered_set>
#include <functional>
#include <optional>

#include "ChampsBruts.h"
#include "Compteur.h"
#include "Dates.h"
#include "FichierEnregistrements.h"
#include "InterventionsSanitaires.h"
#include "NumerosTextes.h"
#include "ParcoursCompte.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel::sanitaire {
namespace {

// The bytes a row keeps: whether the intervention's own columns are shown (its first row), the
// fields of the intervention, then those of the prescription line.
constexpr int kOctetPremiere = 0;
const ui::PartLigne<EnrMedic>& partIntervention() {
  static const ui::PartLigne<EnrMedic> p({"NumNational", "DateInter", "Intervenant", "Objet", "NumOrdonnance"}, 1);
  return p;
}
const std::vector<std::string_view>& champsLigne() {
  static const std::vector<std::string_view> c = {"Nom",           "Quantite",        "Unite",          "Par",
                                                  "FoisParJour",   "ModeFrequence",   "Jours",          "RemanenceLait",
                                                  "RemanenceViande", "DebutTraitement", "FinTraitement"};
  return c;
}
const ui::PartLigne<EnrOrdo>& partLigne() {
  static const ui::PartLigne<EnrOrdo> p(champsLigne(), partIntervention().fin());
  return p;
}
// The same bytes kept by themselves, as the listing gathers the lines before making its rows.
const ui::PartLigne<EnrOrdo>& partLigneSeule() {
  static const ui::PartLigne<EnrOrdo> p(champsLigne());
  return p;
}


// The cells of a row: the intervention's columns on its first row, the line's on every row that has
// one, its sale dates from its own end or start, else from the intervention's date. Rows of
// `largeur` bytes: those of both parts, or those of the intervention's part alone for a listing in
// which no intervention lists a line (the rule reads a line's part only on a row that has a line).
std::shared_ptr<const ui::DescriptionLignes> decrireCarnet(int largeur) {
  auto d = std::make_shared<ui::DescriptionLignes>();
  d->colonnes = kColonnesCarnet;
  d->octets = largeur;
  d->numeros = 2;
  d->ecrire = [e = EnrMedic{}, o = EnrOrdo{}](const char* octets, const int* numeros, std::string* l) mutable {
    for (int c = 0; c < kColonnesCarnet; ++c) l[c].clear();
    partIntervention().decoder(octets, e);
    if (octets[kOctetPremiere]) {
      l[CarnetDate] = completerA(e.DateInter, 10);
      rognerDans(e.NumOrdonnance, l[CarnetOrdonnance]);
      rognerDans(e.NumNational, l[CarnetAnimal]);
      rognerDans(e.Objet, l[CarnetObjet]);
      rognerDans(e.Intervenant, l[CarnetIntervenant]);
    }
    if (numeros[1] == 0) return;
    partLigne().decoder(octets, o);
    l[CarnetFin] = completerA(o.FinTraitement, 10);
    rognerDans(o.Nom, l[CarnetProduit]);
    l[CarnetPrescription] = posologie(o);
    if (valeurNumerique(o.FinTraitement) > 0 || valeurNumerique(o.DebutTraitement) > 0) {
      const std::string base = dateDeBase(o, {});
      l[CarnetVenteLait] = dateDeVente(base, o.RemanenceLait);
      l[CarnetVenteViande] = dateDeVente(base, o.RemanenceViande);
    } else {
      const std::string date = completerA(e.DateInter, 10);
      l[CarnetVenteLait] = dateDeVente(date, o.RemanenceLait);
      l[CarnetVenteViande] = dateDeVente(date, o.RemanenceViande);
    }
  };
  // The widths of those texts from the bytes: the stored texts as they show (trimmed, or the whole
  // ten characters of a date), the posology from its fields, a sale date made only while a date
  // could still widen its column.
  d->mesurer = [](const char* octets, const int* numeros, const ui::MesureTextes& m, const qreal* plusLarges,
                  qreal* l) {
    static const auto date = partIntervention().place("DateInter"), ordonnance = partIntervention().place("NumOrdonnance"),
                      animal = partIntervention().place("NumNational"), objet = partIntervention().place("Objet"),
                      intervenant = partIntervention().place("Intervenant");
    static const auto finLigne = partLigne().place("FinTraitement"), debutLigne = partLigne().place("DebutTraitement"),
                      nom = partLigne().place("Nom"), quantite = partLigne().place("Quantite"),
                      unite = partLigne().place("Unite"), par = partLigne().place("Par"),
                      fois = partLigne().place("FoisParJour"), mode = partLigne().place("ModeFrequence"),
                      jours = partLigne().place("Jours"), lait = partLigne().place("RemanenceLait"),
                      viande = partLigne().place("RemanenceViande");
    // A field shown whole, its padding included.
    const auto entier = [&](std::pair<int, int> p) {
      qreal x = 0;
      for (int i = 0; i < p.second; ++i) x += m.stocke[static_cast<unsigned char>(octets[p.first + i])];
      return x;
    };
    const auto rogne = [&](std::pair<int, int> p, qreal auMoins) {
      return ui::largeurTexteStocke(octets + p.first, p.second, m, auMoins);
    };
    if (octets[kOctetPremiere]) {
      l[CarnetDate] = entier(date);
      l[CarnetOrdonnance] = rogne(ordonnance, plusLarges[CarnetOrdonnance]);
      l[CarnetAnimal] = rogne(animal, plusLarges[CarnetAnimal]);
      l[CarnetObjet] = rogne(objet, plusLarges[CarnetObjet]);
      l[CarnetIntervenant] = rogne(intervenant, plusLarges[CarnetIntervenant]);
    }
    if (numeros[1] == 0) return;
    l[CarnetFin] = entier(finLigne);
    l[CarnetProduit] = rogne(nom, plusLarges[CarnetProduit]);
    const auto mot = [&](std::string_view t) { return ui::largeurTexte(t, m); };
    l[CarnetPrescription] = rogne(quantite, 0) + mot(" ") + rogne(unite, 0) + mot(" /") + rogne(par, 0) + mot(" ") +
                            rogne(fois, 0) +
                            mot(entier16(octets + mode.first) == 0 ? " fois/jr pdt " : " fois/jr ts ") +
                            mot(" ") + rogne(jours, 0) + mot(" jrs");
    // The sale dates: a date of ten characters is at most eight of the widest digit and two
    // slashes wide; once a column holds that, such a date cannot widen it.
    qreal chiffre = 0;
    for (char c = '0'; c <= '9'; ++c) chiffre = std::max(chiffre, m.table[static_cast<unsigned char>(c)]);
    const qreal dateLaPlusLarge = 8 * chiffre + 2 * m.table[static_cast<unsigned char>('/')];
    std::string tamponFin, tamponDebut, tamponDate;
    const std::string_view fin = ui::texteGarde(octets + finLigne.first, finLigne.second, tamponFin);
    const std::string_view debut = ui::texteGarde(octets + debutLigne.first, debutLigne.second, tamponDebut);
    const std::string_view base = valeurNumerique(fin) > 0     ? fin
                                  : valeurNumerique(debut) > 0 ? debut
                                                               : ui::texteGarde(octets + date.first, date.second, tamponDate);
    const std::optional<DateCivile> jour = lireDate(base);
    if (!jour) return;
    static const long premier = numeroJour({0, 1, 1}), dernier = numeroJour({9999, 12, 31});
    const long depart = numeroJour(*jour);
    std::string tampon;
    const auto vente = [&](std::pair<int, int> p, int colonne) {
      const double n = std::trunc(valeurNumerique(ui::texteGarde(octets + p.first, p.second, tampon))) + 1;
      if (!(n > 0) || n > 1e6) return;
      const long arrivee = depart + static_cast<long>(n);
      if (plusLarges[colonne] >= dateLaPlusLarge && arrivee >= premier && arrivee <= dernier) return;
      l[colonne] = ui::largeurTexte(formaterDate(depuisNumeroJour(arrivee)), m);
    };
    vente(lait, CarnetVenteLait);
    vente(viande, CarnetVenteViande);
  };
  // Rows of the intervention's part alone are each an intervention's first row: their widths as a
  // plan, the stored texts trimmed, the date whole, measured as the rows are added.
  if (largeur == partIntervention().fin()) {
    auto plan = std::make_shared<ui::PlanMesure>();
    plan->colonnes.resize(kColonnesCarnet);
    const auto colonne = [&](int c, ui::PlanMesure::Genre genre, std::string_view champ) -> ui::PlanMesure::Colonne& {
      ui::PlanMesure::Colonne& x = plan->colonnes[static_cast<std::size_t>(c)];
      x.genre = genre;
      std::tie(x.position, x.largeur) = partIntervention().place(champ);
      return x;
    };
    colonne(CarnetDate, ui::PlanMesure::Genre::Regle, "DateInter").regle = [](const char* octets, int,
                                                                              const ui::MesureTextes& m, qreal) {
      static const auto date = partIntervention().place("DateInter");
      const auto* p = reinterpret_cast<const unsigned char*>(octets + date.first);
      const auto n = static_cast<std::size_t>(date.second);
      // Summed in 64ths while the widths are whole 64ths (the same sum), else one after the other.
      if (m.en64) {
        std::int32_t l = ui::mesure::somme64(p, n, m.stocke64.data());
        if (l < 0) l = ui::mesure::demander64(p, n, m);
        if (l >= 0) return static_cast<qreal>(l) * (1.0 / 64);
      }
      qreal x = 0;
      for (std::size_t i = 0; i < n; ++i) x += m.stocke[p[i]];
      return x;
    };
    colonne(CarnetOrdonnance, ui::PlanMesure::Genre::Texte, "NumOrdonnance");
    colonne(CarnetAnimal, ui::PlanMesure::Genre::Texte, "NumNational");
    colonne(CarnetObjet, ui::PlanMesure::Genre::Texte, "Objet");
    colonne(CarnetIntervenant, ui::PlanMesure::Genre::Texte, "Intervenant");
    d->plan = std::move(plan);
  }
  return d;
}
std::shared_ptr<const ui::DescriptionLignes> descriptionCarnet() {
  static const std::shared_ptr<const ui::DescriptionLignes> d = decrireCarnet(partLigne().fin());
  return d;
}
std::shared_ptr<const ui::DescriptionLignes> descriptionInterventions() {
  static const std::shared_ptr<const ui::DescriptionLignes> d = decrireCarnet(partIntervention().fin());
  return d;
}

}  // namespace

// A prescription line as the listing compares it, read once whatever the number of interventions
// that list it; its bytes kept apart (partLigneSeule), its texts read from them (no string of its
// own).
struct LigneOrdo {
  int numero = 0;
  // Where its texts (stored bytes) begin in its kept bytes, and their lengths, in this order: the
  // end of treatment whole (10 characters, blanks included), the same trimmed, the medicine trimmed,
  // the quantity trimmed.
  std::array<std::uint16_t, 4> debuts{}, longueurs{};
  int suivante = -1;                   // the line recorded before it with the same number, -1 none
  bool blanche() const { return longueurs[1] == 0 && longueurs[2] == 0 && longueurs[3] == 0; }
  std::string_view texte(const char* octets, int i) const {
    return {octets + debuts[static_cast<std::size_t>(i)], longueurs[static_cast<std::size_t>(i)]};
  }
};

namespace {

// A line listed under an intervention is remembered by its medicine, its end as its column shows it
// (blanks included) and its quantity; a line is looked for with its end trimmed. The key is hashed
// only for an intervention of many lines (the others compare their few keys one by one).
struct CleRepetition {
  std::string_view produit, fin, quantite;
  bool operator==(const CleRepetition& o) const { return produit == o.produit && fin == o.fin && quantite == o.quantite; }
};
struct HacheRepetition {
  std::size_t operator()(const CleRepetition& c) const {
    const std::hash<std::string_view> h;
    std::size_t v = h(c.produit);
    v ^= h(c.fin) + 0x9e3779b97f4a7c15ULL + (v << 6) + (v >> 2);
    v ^= h(c.quantite) + 0x9e3779b97f4a7c15ULL + (v << 6) + (v >> 2);
    return v;
  }
};

}  // namespace

const std::array<const char*, kColonnesCarnet>& titresCarnet() {
  static const std::array<const char*, kColonnesCarnet> t = {
      "", "", "  Date Inter", "      Fin", "   N° Ordo", "   Animal ou Lot", "          Produit", "                Prescription",
      "          Objet", "        Intervenant", "  Vte Lait", " Vte Viande"};
  return t;
}

const std::array<int, kColonnesCarnet>& largeursCarnet() {
  static const std::array<int, kColonnesCarnet> l = {0, 0, 1000, 1000, 1000, 1700, 2000, 3100, 2000, 1500, 1000, 1000};
  return l;
}

std::string posologie(const EnrOrdo& o) {
  // Each field appended trimmed, without a text of its own.
  const auto rogne = [](std::string_view v) {
    const auto debut = v.find_first_not_of(' ');
    if (debut == std::string_view::npos) return std::string_view();
    return v.substr(debut, v.find_last_not_of(' ') - debut + 1);
  };
  std::string p;
  p.reserve(48);
  p.append(rogne(o.Quantite)).append(" ").append(rogne(o.Unite)).append(" /").append(rogne(o.Par)).append(" ");
  p.append(rogne(o.FoisParJour)).append(o.ModeFrequence == 0 ? " fois/jr pdt " : " fois/jr ts ").append(" ");
  p.append(rogne(o.Jours)).append(" jrs");
  return p;
}

std::string dateDeBase(const EnrOrdo& o, std::string_view dateInter) {
  if (valeurNumerique(o.FinTraitement) > 0) return o.FinTraitement;
  if (valeurNumerique(o.DebutTraitement) > 0) return o.DebutTraitement;
  return std::string(dateInter);
}

std::string dateDeVente(std::string_view base, std::string_view remanence) {
  // The withdrawal's whole days, and the day after them.
  const double jours = std::trunc(valeurNumerique(remanence)) + 1;
  if (!(jours > 0) || jours > 1e6) return {};
  return ajouterJours(base, static_cast<long>(jours));
}

Carnet::Carnet() : lignes(std::make_shared<ui::LignesEnregistrements>(descriptionCarnet())) {}

struct LectureCarnet::Stockage {
  std::vector<char> octetsLignes;
  std::vector<LigneOrdo> lignes;
  // Per intervention of the period, its prescription number's place (the chain of the lines of
  // that number).
  std::vector<int> ordonnanceDe;
  NumerosTextes ordonnances;
  std::vector<int> derniereLigne;
  // The rows of the interventions alone, used in turn: the rows shown when no intervention lists a
  // line, else the bytes the rows with their lines are made of.
  ui::LignesEnAlternance jeuxInterventions;
};
LectureCarnet::LectureCarnet() : stockage(std::make_unique<Stockage>()) {}
LectureCarnet::~LectureCarnet() = default;

Carnet lireCarnet(const std::string& debut, const std::string& fin, LectureCarnet* lecture,
                  const std::function<qreal(char16_t)>& avance) {
  Carnet carnet;
  // The listing's working storage: the reading's when it is given, so that a listing writes into
  // memory already in use.
  LectureCarnet::Stockage seul;
  LectureCarnet::Stockage& stockage = lecture ? *lecture->stockage : seul;

  // The interventions of the period, in record order, each a row of its own with the bytes of its
  // fields (shown as its first row, no line yet); the prescription numbers they name, each once,
  // with the last line recorded under each (-1 until one is read). The storage is reserved for every
  // intervention of the file, of which only those of the period are written.
  std::shared_ptr<ui::LignesEnregistrements> rangees = stockage.jeuxInterventions.prendre(descriptionInterventions());
  const auto longueurIntervention = static_cast<std::size_t>(partIntervention().fin());
  const auto attendues = static_cast<std::size_t>(std::max(0, derniereIntervention()));
  rangees->reserver(attendues);
  // The prescription lines saved: with none, no intervention lists a line, and the numbers the
  // interventions name are not gathered.
  const int lisibles = std::max(0, nombreLisible(compteurs::Ordo));
  // The rows of the interventions are the booklet's then: measured as they are added.
  if (avance && lisibles == 0) rangees->mesurerEnAjoutant(avance);
  std::vector<int>& ordonnanceDe = stockage.ordonnanceDe;
  ordonnanceDe.clear();
  ordonnanceDe.reserve(attendues);
  // The table of the numbers sized for those of the last listing (it grows past them).
  NumerosTextes& ordonnances = stockage.ordonnances;
  ordonnances.recommencer(static_cast<std::size_t>(ordonnances.nombre()));
  std::vector<int>& derniereLigne = stockage.derniereLigne;
  derniereLigne.clear();
  derniereLigne.reserve(attendues);
  const auto& date = dispositionReduite<EnrMedic>({"DateInter"});
  static const Champ<EnrMedic>& champDate = champ<EnrMedic>("DateInter");
  static const Champ<EnrMedic>& champOrdonnance = champ<EnrMedic>("NumOrdonnance");
  EnrMedic e;
  std::string cleTexte;
  // The period's keys as numbers whose order is that of their texts (their bytes read first to last),
  // when both are of eight characters.
  const auto enNombre = [](const char* p) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    return __builtin_bswap64(v);
  };
  const bool clesDeHuit = debut.size() == 8 && fin.size() == 8;
  const std::uint64_t premiereCle = clesDeHuit ? enNombre(debut.data()) : 0,
                      derniereCle = clesDeHuit ? enNombre(fin.data()) : 0;
  parcourirInterventionsOctets([&](int n, const char* slot) {
    // The date's key (cleDateLibre) taken from its stored bytes when they are all ASCII, as dates
    // are; else from its text.
    const std::string_view dateStockee = texteStocke(slot, champDate);
    std::array<char, 8> tampon;
    std::string_view cle;
    bool comparee = false;  // the key compared with the period's already
    const char* d = dateStockee.data();
    // Ten ASCII characters without a blank at either end, as dates are stored.
    const auto usuelle = [&] {
      if (dateStockee.size() != 10 || d[0] == ' ' || d[9] == ' ') return false;
      std::uint64_t huit;
      std::uint16_t deux;
      std::memcpy(&huit, d, 8);
      std::memcpy(&deux, d + 8, 2);
      return ((huit & 0x8080808080808080ULL) | (deux & 0x8080U)) == 0;
    };
    if (usuelle()) {
      // Its key: its year, month and day characters.
      tampon = {d[6], d[7], d[8], d[9], d[3], d[4], d[0], d[1]};
      if (clesDeHuit) {
        const std::uint64_t k = enNombre(tampon.data());
        if (k < premiereCle || k > derniereCle) return;
        comparee = true;
      }
      cle = std::string_view(tampon.data(), 8);
    } else if (std::all_of(dateStockee.begin(), dateStockee.end(),
                           [](char c) { return (static_cast<unsigned char>(c) & 0x80) == 0; })) {
      const std::string_view t = rognee(dateStockee);
      std::size_t longueur = 0;
      const auto morceau = [&](std::size_t premier, std::size_t combien) {
        if (premier >= t.size()) return;
        const std::string_view m = t.substr(premier, combien);
        std::copy(m.begin(), m.end(), tampon.begin() + static_cast<std::ptrdiff_t>(longueur));
        longueur += m.size();
      };
      morceau(t.size() > 4 ? t.size() - 4 : 0, 4);
      morceau(3, 2);
      morceau(0, 2);
      cle = std::string_view(tampon.data(), longueur);
    } else {
      date.decoder(slot, e);
      cleTexte = cleDateLibre(e.DateInter);
      cle = cleTexte;
    }
    if (!comparee && (cle < debut || cle > fin)) return;
    char* o = rangees->ajouterEntiere({n, 0});
    partIntervention().copier(slot, o);
    o[kOctetPremiere] = 1;
    if (lisibles == 0) return;
    // The prescription number trimmed, as stored (the lines' numbers are taken the same way: alike
    // texts are alike bytes).
    const int ordonnance = ordonnances.numero(rognee(texteStocke(slot, champOrdonnance)));
    if (static_cast<std::size_t>(ordonnance) == derniereLigne.size()) derniereLigne.push_back(-1);
    ordonnanceDe.push_back(ordonnance);
  });
  const auto interventions = static_cast<std::size_t>(rangees->lignesGardees());
  // With no line listed, the rows of the interventions are the booklet's, the last recorded first.
  const auto seules = [&] {
    rangees->inverser();
    carnet.lignes = rangees;
    carnet.intervention.assign(interventions, 1);
    return carnet;
  };
  if (interventions == 0 || lisibles == 0) return seules();

  // The live lines of those numbers, read once: each joins the chain of its number, which is walked
  // from the last recorded line down.
  std::vector<LigneOrdo>& lignes = stockage.lignes;
  lignes.clear();
  std::vector<char>& octetsLignes = stockage.octetsLignes;
  octetsLignes.clear();
  const auto debutLigne = static_cast<std::size_t>(partIntervention().fin());
  const auto longueurLigne = static_cast<std::size_t>(partLigne().fin()) - debutLigne;
  lignes.reserve(static_cast<std::size_t>(lisibles));
  octetsLignes.reserve(static_cast<std::size_t>(lisibles) * longueurLigne);
  static const Champ<EnrOrdo>& champNumero = champ<EnrOrdo>("NumOrdonnance");
  // The fields a line is compared on, once its number is known to be wanted, as stored: two texts
  // are alike when their stored bytes are (each stored byte stands for one character), the end of
  // treatment whole (its ten characters, blanks included, as its column shows it) or trimmed.
  static const Champ<EnrOrdo>& champProduit = champ<EnrOrdo>("Nom");
  static const Champ<EnrOrdo>& champQuantite = champ<EnrOrdo>("Quantite");
  static const Champ<EnrOrdo>& champFin = champ<EnrOrdo>("FinTraitement");
  static const int placeProduit = partLigneSeule().place("Nom").first,
                   placeQuantite = partLigneSeule().place("Quantite").first,
                   placeFin = partLigneSeule().place("FinTraitement").first;
  FichierEnregistrements<EnrOrdo>(std::string(compteurs::Ordo.fichier))
      .parcourirOctets(lisibles, [&](int k, const char* octets) {
        const std::string_view numero = texteStocke(octets, champNumero);
        if (estSupprime(numero)) return;
        const int groupe = ordonnances.trouver(rognee(numero));
        if (groupe < 0) return;
        LigneOrdo l;
        l.numero = k;
        const std::string_view finComplete = texteStocke(octets, champFin), produitStocke = texteStocke(octets, champProduit),
                               quantiteStockee = texteStocke(octets, champQuantite);
        // Each text by where it lies in the line's kept bytes, the field's place plus the blanks
        // trimmed before it.
        std::size_t i = 0;
        for (const auto& [champ, t, place] : {std::tuple{finComplete, finComplete, placeFin},
                                              std::tuple{finComplete, rognee(finComplete), placeFin},
                                              std::tuple{produitStocke, rognee(produitStocke), placeProduit},
                                              std::tuple{quantiteStockee, rognee(quantiteStockee), placeQuantite}}) {
          l.debuts[i] = static_cast<std::uint16_t>(t.empty() ? 0 : place + (t.data() - champ.data()));
          l.longueurs[i++] = static_cast<std::uint16_t>(t.size());
        }
        l.suivante = derniereLigne[static_cast<std::size_t>(groupe)];
        derniereLigne[static_cast<std::size_t>(groupe)] = static_cast<int>(lignes.size());
        lignes.push_back(l);
        // The line's part of a row, kept once for every row that shows the line.
        const std::size_t place = octetsLignes.size();
        octetsLignes.resize(place + longueurLigne);
        partLigneSeule().copier(octets, octetsLignes.data() + place);
      });
  // An intervention lists a line unless all of its lines are blank.
  if (std::all_of(lignes.begin(), lignes.end(), [](const LigneOrdo& l) { return l.blanche(); })) return seules();

  // The rows with their lines, made of the interventions' rows.
  carnet.lignes = lecture ? lecture->jeux.prendre(descriptionCarnet())
                          : std::make_shared<ui::LignesEnregistrements>(descriptionCarnet());
  carnet.lignes->reserver(interventions + lignes.size());
  if (avance) carnet.lignes->mesurerEnAjoutant(avance);
  carnet.intervention.reserve(interventions + lignes.size());
  // The lines listed under the intervention: looked through one by one while they are few, through
  // a hash set past that, so that an intervention of thousands of lines costs no more than their count.
  constexpr std::size_t kPeuDeLignes = 16;
  std::vector<CleRepetition> peu;
  std::unordered_set<CleRepetition, HacheRepetition> listees;
  const auto dejaListee = [&](const CleRepetition& c) {
    if (peu.size() < kPeuDeLignes) return std::find(peu.begin(), peu.end(), c) != peu.end();
    return listees.count(c) > 0;
  };
  const auto lister = [&](const CleRepetition& c) {
    if (peu.size() < kPeuDeLignes) {
      peu.push_back(c);
      if (peu.size() == kPeuDeLignes) listees.insert(peu.begin(), peu.end());
    } else {
      listees.insert(c);
    }
  };
  const auto ajouterLigne = [&](std::size_t i, int ligne, bool premiere) {
    const int rangee = static_cast<int>(i);
    // Every byte of the row written here: not blanked first.
    char* o = carnet.lignes->ajouterEntiere(
        {rangees->numeroDeRangee(rangee), ligne >= 0 ? lignes[static_cast<std::size_t>(ligne)].numero : 0});
    std::memcpy(o, rangees->octetsDeRangee(rangee), longueurIntervention);
    o[kOctetPremiere] = premiere ? 1 : 0;
    if (ligne >= 0)
      std::memcpy(o + debutLigne, octetsLignes.data() + static_cast<std::size_t>(ligne) * longueurLigne, longueurLigne);
    else
      std::memset(o + debutLigne, 0, longueurLigne);
    carnet.intervention.push_back(premiere ? 1 : 0);
  };
  for (std::size_t i = interventions; i-- > 0;) {
    bool premiere = true;
    peu.clear();
    if (!listees.empty()) listees.clear();
    for (int k = derniereLigne[static_cast<std::size_t>(ordonnanceDe[i])]; k >= 0;
         k = lignes[static_cast<std::size_t>(k)].suivante) {
      const LigneOrdo& l = lignes[static_cast<std::size_t>(k)];
      if (l.blanche()) continue;
      const char* octetsLigne = octetsLignes.data() + static_cast<std::size_t>(k) * longueurLigne;
      const std::string_view produit = l.texte(octetsLigne, 2), quantite = l.texte(octetsLigne, 3);
      if (dejaListee({produit, l.texte(octetsLigne, 1), quantite})) continue;
      lister({produit, l.texte(octetsLigne, 0), quantite});
      // A further line leaves the intervention's columns empty.
      ajouterLigne(i, k, premiere);
      premiere = false;
    }
    if (premiere) ajouterLigne(i, -1, true);
  }
  return carnet;
}

}  // namespace korvel::sanitaire
