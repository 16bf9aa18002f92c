#include "ContenuInitial.h"

#include "Codec.h"
#include "Compteur.h"
#include "Listes.h"
#include "Parametres.h"

namespace korvel {
namespace {

using Lignes = std::vector<EnrProposition>;

std::string octetsListe(const Lignes& lignes) {
  const auto& d = EnrProposition::disposition();
  std::string s;
  for (const auto& l : lignes) s += d.encoderNeuf(l);
  return s;
}

// Rows numbered by their position from 1, no code.
Lignes numerotees(std::initializer_list<const char*> libelles) {
  Lignes l;
  int n = 0;
  for (const char* t : libelles) l.push_back(ligneListe(t, "", ++n));
  return l;
}

// Coded rows ("A  Entrée Achat") numbered by their position from 1, the row's letter in Code.
Lignes codifiees(std::initializer_list<const char*> libelles) {
  Lignes l;
  int n = 0;
  for (const char* t : libelles) l.push_back(ligneListe(t, std::string(t, 1), ++n));
  return l;
}

// Rows all numbered `numero`, no code.
Lignes memeNumero(std::initializer_list<const char*> libelles, int numero) {
  Lignes l;
  for (const char* t : libelles) l.push_back(ligneListe(t, "", numero));
  return l;
}

// Plan rows: "NN text" with the two-digit code NN alone in Code.
Lignes plan(std::initializer_list<const char*> libelles, int numero /* 0: position */) {
  Lignes l;
  int n = 0;
  for (const char* t : libelles) {
    ++n;
    l.push_back(ligneListe(t, std::string(t, 2), numero ? numero : n));
  }
  return l;
}

std::string ligne(std::vector<ValeurParametre> v) { return versCp1252(formaterLigne(v)); }

std::vector<ValeurParametre> nombres(std::initializer_list<long> v) {
  std::vector<ValeurParametre> r;
  for (long x : v) r.push_back(ValeurParametre::nombre(x));
  return r;
}

std::vector<ValeurParametre> repetes(long valeur, int fois) {
  return std::vector<ValeurParametre>(static_cast<std::size_t>(fois), ValeurParametre::nombre(valeur));
}

// The sheep breeds of the breed list: name and two-digit code. The default breed of the display
// settings (code 14) is among them.
const std::vector<std::pair<const char*, int>>& races() {
  static const std::vector<std::pair<const char*, int>> r = {
      {"Avranchin", 10},                {"Barégeoise", 11},
      {"Basco-Béarnaise", 12},          {"Belle-Île", 13},
      {"Berrichon du Cher", 14},        {"Berrichon de l'Indre", 15},
      {"Bizet", 16},                    {"Blanche du Massif Central", 17},
      {"Bleu du Maine", 18},            {"Boulonnaise", 19},
      {"Brigasque", 20},                {"Castillonnaise", 21},
      {"Caussenarde des Garrigues", 22}, {"Causse du Lot", 23},
      {"Charmoise", 24},                {"Charollais", 25},
      {"Corse", 26},                    {"Cotentin", 27},
      {"Est à laine Mérinos", 28},      {"Grivette", 29},
      {"Ile-de-France", 30},            {"Lacaune Lait", 31},
      {"Lacaune Viande", 32},           {"Landaise", 33},
      {"Landes de Bretagne", 34},       {"Limousine", 35},
      {"Lourdaise", 36},                {"Manech Tête Noire", 37},
      {"Manech Tête Rousse", 38},       {"Martinik", 39},
      {"Mérinos d'Arles", 40},          {"Mérinos de Rambouillet", 41},
      {"Mérinos Précoce", 42},          {"Mourerous", 43},
      {"Mouton Vendéen", 44},           {"Noire du Velay", 45},
      {"Ouessant", 46},                 {"Préalpes du Sud", 47},
      {"Raïole", 48},                   {"Rava", 49},
      {"Romane", 50},                   {"Rouge de l'Ouest", 51},
      {"Rouge du Roussillon", 52},      {"Roussin de la Hague", 53},
      {"Solognote", 54},                {"Tarasconnaise", 55},
      {"Texel", 56},                    {"Thônes et Marthod", 57},
  };
  return r;
}

Lignes ligneRaces() {
  Lignes l;
  for (const auto& [nom, code] : races()) l.push_back(ligneListe(nom, std::to_string(code), code));
  return l;
}

// Affections and interventions offered by the health sheets.
const std::initializer_list<const char*> kAffections = {
    "Abcès",
    "Acidose",
    "Agalactie contagieuse",
    "Anémie",
    "Arthrite",
    "Avortement",
    "Boiterie",
    "Border disease",
    "Brucellose",
    "Carence en cuivre",
    "Carence en sélénium",
    "Coccidiose",
    "Coenurose",
    "Colibacillose",
    "Diarrhée",
    "Douve (fasciolose)",
    "Ecthyma contagieux",
    "Entérotoxémie",
    "Fièvre catarrhale ovine",
    "Fièvre Q",
    "Gale",
    "Hypocalcémie",
    "Kératoconjonctivite",
    "Listériose",
    "Maedi-Visna",
    "Mammite",
    "Météorisation",
    "Myiase",
    "Nécrose du cortex",
    "Oestrose",
    "Paratuberculose",
    "Parage des onglons",
    "Piétin",
    "Pneumonie",
    "Poux",
    "Prolapsus vaginal",
    "Rétention placentaire",
    "Salmonellose",
    "Strongylose digestive",
    "Strongylose pulmonaire",
    "Tétanos",
    "Toxémie de gestation",
    "Toxoplasmose",
    "Tremblante",
    "Vermifugation",
};

std::vector<FichierInitial> construire() {
  std::vector<FichierInitial> f;
  auto compteur = [&](const Compteur& c) { f.push_back({std::string(c.chemin), formaterCompteur(0)}); };
  auto liste = [&](const char* chemin, const Lignes& lignes) { f.push_back({chemin, octetsListe(lignes)}); };
  auto parametres = [&](const char* chemin, std::vector<ValeurParametre> v) { f.push_back({chemin, ligne(std::move(v))}); };

  // Farm identity: 19 empty texts.
  parametres("\\ExplAdmin.fic", std::vector<ValeurParametre>(19, ValeurParametre::texte("")));

  // Record folders: their count files, all 0.
  compteur(compteurs::Agenda);
  compteur(compteurs::Identites);
  compteur(compteurs::AnimLots);
  compteur(compteurs::Lots);
  compteur(compteurs::MvtLots);
  compteur(compteurs::Portees);
  compteur(compteurs::RotCultures);
  compteur(compteurs::Viande);
  compteur(compteurs::Lait);
  compteur(compteurs::Lacta);
  compteur(compteurs::Perf);
  compteur(compteurs::Medic);
  compteur(compteurs::Ordo);
  compteur(compteurs::ProvOrdo);
  compteur(compteurs::Repro);

  // Address book and farm lists.
  compteur(compteurs::TiersFournAnim);
  compteur(compteurs::TiersCliAnim);
  compteur(compteurs::TiersSanit);
  compteur(compteurs::TiersFournAlim);
  compteur(compteurs::TiersFournDiv);
  compteur(compteurs::TiersAdmin);
  compteur(compteurs::TiersDiv);
  compteur(compteurs::ExplBat);
  compteur(compteurs::ExplParcelles);
  liste("\\Propos\\Admin\\Cultures.fic",
        memeNumero({"Prairies naturelles (pâture)", "Prairies naturelles (foin)", "Prairies artificielles (pâture)",
                    "Prairies artificielles (foin)", "Maïs ensilage"},
                   1));
  liste("\\Propos\\Admin\\ExplInter.fic", memeNumero({"Exploitant"}, 1));

  // Animal reference lists.
  liste("\\Propos\\Animaux\\Entrées.fic",
        codifiees({"A  Entrée Achat", "F  Entrée Centre rassemblement", "G  Entrée Négoce", "L  Entrée Location",
                    "N  Entrée Naissance", "P  Entrée Prêt ou Pension", "X  Autre Entrée"}));
  liste("\\Propos\\Animaux\\Sorties.fic",
        codifiees({"B  Sortie Boucherie", "C  Sortie Auto-consommation", "D  Sortie Don", "E  Sortie Elevage ou Vente",
                    "H  Sortie Prêt ou Pension", "L  Sortie Location", "M  Sortie Mort",
                    "S  Sortie Centre rassemblement", "T  Sortie Négoce", "U  Sortie Multipropriété"}));
  liste("\\Propos\\Animaux\\Espèces.fic",
        codifiees({"B  Bovin", "C  Caprin", "D  Dinde", "E  Caille", "F  Faisan", "G  Perdrix", "H  Pigeon",
                    "J  Pintade", "K  Canard", "L  Oie", "M  Poule - Poulet", "O  Ovin", "P  Porcin",
                    "V  Volailles (regroupement)", "Z  Petits ruminants"}));
  {
    const std::pair<const char*, const char*> categories[] = {
        {"Agneaux < 60 jours", "0.05"}, {"Agneaux < 1 an", "0.10"}, {"Agnelles Repro", "0.10"}, {"Moutons", "0.25"},
        {"Brebis viande", "0.25"},      {"Brebis lait", "0.25"},    {"Béliers", "0.30"}};
    Lignes l;
    int n = 0;
    for (const auto& [libelle, coef] : categories) l.push_back(ligneListe(libelle, coef, ++n));
    liste("\\Propos\\Animaux\\Catégories.fic", l);
  }
  liste("\\Propos\\Animaux\\PerfViande.fic",
        memeNumero({"Naissance", "Allaitement", "Qualités maternelles", "Muscle", "Squelette", "Type race"}, 0));
  liste("\\Propos\\Animaux\\CroissViande.fic",
        {ligneListe("001", "4", 1, 240), ligneListe("060", "24", 1, 280), ligneListe("100", "39", 1, 320)});
  liste("\\Propos\\Animaux\\Plan.fic", plan({"15 Aliment 1", "30 Aliment 2", "60 Aliment 3"}, 0));
  liste("\\Propos\\Animaux\\Races.fic", ligneRaces());
  liste("\\Propos\\Animaux\\Boucles.fic", {ligneListe("", "", 1)});
  liste("\\Propos\\Animaux\\PerfLait.fic", numerotees({"Mamelle", "Traite", "Agnelage"}));
  parametres("\\Propos\\Animaux\\PropViande.fic", nombres({145, 250, 8, 17, 60}));
  parametres("\\Propos\\Animaux\\PropLait.fic", nombres({145, 250, 8, 200, 400, 800, 60, 17}));
  compteur(compteurs::ReproFem);
  compteur(compteurs::ReproMales);

  // Health reference lists.
  parametres("\\Propos\\Sanitaire\\Plans.fic", nombres({1, 1, 1, 1}));
  liste("\\Propos\\Sanitaire\\ModeAdministration.fic",
        memeNumero({"IMU  Intra-musculaire", "IPE  Intra-péritonéale", "IVE  Intra-veineuse", "SSC  Sous-cutanée",
                    "VOR  Voie orale"},
                   1));
  liste("\\Propos\\Sanitaire\\Conditionnement.fic",
        memeNumero({"Sachets", "Ampoules", "Comprimés", "Flacon", "Tube"}, 1));
  liste("\\Propos\\Sanitaire\\Unités.fic",
        memeNumero({"cc", "ml", "sachet", "ampoule", "comprimé", "flacon", "goutte"}, 1));
  liste("\\Propos\\Sanitaire\\UnitésPar.fic", memeNumero({"kg", "100 kg", "Ovin adulte", "Agneau"}, 1));
  liste("\\Propos\\Sanitaire\\Prophylaxie.fic", memeNumero({"Prise de sang", "Vaccination"}, 1));
  liste("\\Propos\\Sanitaire\\Affections.fic", memeNumero(kAffections, 1));
  liste("\\Propos\\Sanitaire\\PlanSanitaire.fic", plan({"10 Amputation queue", "20 Castration"}, 1));
  liste("\\Propos\\Sanitaire\\PlanRepro.fic", plan({"12 Retrait éponge", "13 Chaleurs synchro"}, 1));
  liste("\\Propos\\Sanitaire\\PlanGestation.fic", plan({"12 Vermifuge - Vitamines A, D et E"}, 12));
  compteur(compteurs::SanitMedic);

  // Appointment object lists.
  liste("\\Propos\\Agendas\\Ident.fic", memeNumero({"Entrée", "Sortie", "Divers"}, 1));
  liste("\\Propos\\Agendas\\Mvts.fic", memeNumero({"Bâtiment", "Divers"}, 1));
  liste("\\Propos\\Agendas\\Sanitaire.fic",
        memeNumero({"Prophylaxie", "Intervention", "Divers", "Désinfection bâtiment"}, 1));
  liste("\\Propos\\Agendas\\Divers.fic", memeNumero({"Rendez-vous", "Livraison", "Divers"}, 1));
  liste("\\Propos\\Agendas\\Viande.fic", memeNumero({"Pesée", "Divers"}, 1));
  liste("\\Propos\\Agendas\\Lait.fic", memeNumero({"Contrôle", "Divers"}, 1));

  // Display and column settings.
  // Affichages: 2 = length of the number part of a national number, 5 = default breed code,
  // 7 = default destination; the other six values are kept for the settings window and start at 0.
  parametres("\\Propos\\Paramètres\\Affichages.fic", nombres({0, 10, 0, 0, 14, 0, 0, 0, 0}));
  {
    auto v = repetes(1, 34);
    v.push_back(ValeurParametre::nombre(0));
    parametres("\\Propos\\Paramètres\\IdentParamètres.fic", v);
  }
  {
    std::vector<ValeurParametre> v{ValeurParametre::vide()};
    for (const auto& x : repetes(1, 17)) v.push_back(x);
    parametres("\\Propos\\Paramètres\\ReproParamètres.fic", v);
  }
  parametres("\\Propos\\Paramètres\\SanitaireParamètres.fic", repetes(1, 16));
  parametres("\\Propos\\Paramètres\\ViandeParamètres.fic", repetes(1, 18));
  parametres("\\Propos\\Paramètres\\MvtsParamètres.fic",
             nombres({1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1}));
  return f;
}

}  // namespace

const std::vector<std::string>& dossiersDonnees() {
  static const std::vector<std::string> d = {
      "\\Agendas",        "\\Identite",       "\\Production",     "\\Sanitaire",           "\\Propos",
      "\\Propos\\Admin", "\\Propos\\Agendas", "\\Propos\\Animaux", "\\Propos\\Paramètres", "\\Propos\\Sanitaire"};
  return d;
}

const std::vector<FichierInitial>& fichiersInitiaux() {
  static const std::vector<FichierInitial> f = construire();
  return f;
}

const FichierInitial* fichierInitial(const std::string& chemin) {
  for (const auto& f : fichiersInitiaux())
    if (f.chemin == chemin) return &f;
  return nullptr;
}

}  // namespace korvel
