#include "Impression.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QProgressDialog>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <unordered_map>

#include "Exploitation.h"
#include "Grille.h"
#include "Parametres.h"
#include "Partage.h"
#include "Polices.h"
#include "Texte.h"

namespace korvel::ui {
namespace {

// The observer of the printed texts (tests only).
ObservateurImpression& observateur() {
  static ObservateurImpression o;
  return o;
}


class DialogueImpression : public ServiceImpression {
 public:
  std::unique_ptr<QPrinter> demanderImprimante(QWidget* parent) override {
    auto imprimante = std::make_unique<QPrinter>(QPrinter::HighResolution);
    imprimante->setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialogue(imprimante.get(), parent);
    if (dialogue.exec() != QDialog::Accepted) return nullptr;
    return imprimante;
  }
};

std::unique_ptr<ServiceImpression>& serviceImpressionCourant() {
  static std::unique_ptr<ServiceImpression> s = std::make_unique<DialogueImpression>();
  return s;
}

}  // namespace

ServiceImpression& impression() { return *serviceImpressionCourant(); }

std::unique_ptr<ServiceImpression> installerServiceImpression(std::unique_ptr<ServiceImpression> service) {
  std::unique_ptr<ServiceImpression> ancien = std::move(serviceImpressionCourant());
  serviceImpressionCourant() = service ? std::move(service) : std::make_unique<DialogueImpression>();
  return ancien;
}

std::unique_ptr<QPrinter> ImpressionVersPdf::demanderImprimante(QWidget*) {
  ++demandes_;
  auto imprimante = std::make_unique<QPrinter>(QPrinter::HighResolution);
  imprimante->setOutputFormat(QPrinter::PdfFormat);
  imprimante->setOutputFileName(fichier_);
  imprimante->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
  return imprimante;
}

std::unique_ptr<QPrinter> ImpressionAnnulee::demanderImprimante(QWidget*) {
  ++demandes_;
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Progress of a long print

namespace {

SuiviAvancement& suiviAvancement() {
  static SuiviAvancement s;
  return s;
}

qint64 millisecondes() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

SuiviAvancement installerSuiviAvancement(SuiviAvancement suivi) {
  SuiviAvancement ancien = std::move(suiviAvancement());
  suiviAvancement() = std::move(suivi);
  return ancien;
}

AvancementImpression::AvancementImpression(QWidget* parent, const QString& titre, const QString& texte, int total)
    : dialogue_(std::make_unique<QProgressDialog>(texte, QStringLiteral("Annuler"), 0, std::max(total, 1), parent)) {
  dialogue_->setWindowTitle(titre);
  dialogue_->setWindowModality(Qt::WindowModal);
  dialogue_->setMinimumDuration(500);
  dialogue_->setAutoClose(false);
  dialogue_->setAutoReset(false);
  dialogue_->setValue(0);
  QObject::connect(dialogue_.get(), &QProgressDialog::canceled, [this] { annule_ = true; });
}

AvancementImpression::~AvancementImpression() = default;

bool AvancementImpression::avancer(int fait) {
  if (annule_) return false;
  const qint64 maintenant = millisecondes();
  // The dialog's value (which, the dialog being modal, also takes in the user's clicks) at most
  // every 50 ms: at every item it would cost more than the item.
  if (dernierPoint_ < 0 || maintenant - dernierPoint_ >= 50) {
    dernierPoint_ = maintenant;
    dialogue_->setValue(std::clamp(fait, 0, dialogue_->maximum()));
  }
  if (suiviAvancement()) suiviAvancement()(*dialogue_, fait);
  if (dialogue_->wasCanceled()) annule_ = true;
  return !annule_;
}

// ---------------------------------------------------------------------------------------------
// Layout

ObservateurImpression installerObservateurImpression(ObservateurImpression o) {
  ObservateurImpression ancien = std::move(observateur());
  observateur() = std::move(o);
  return ancien;
}

long long arrondiPair(long long numerateur, long long denominateur) {
  long long q = numerateur / denominateur, r = numerateur % denominateur;
  if (r < 0) {  // floor division
    --q;
    r += denominateur;
  }
  const long long double_r = 2 * r;
  if (double_r > denominateur || (double_r == denominateur && q % 2 != 0)) ++q;
  return q;
}

BordsColonnes calculerBords(const std::vector<int>& largeurs, int largeurGrille, int largeurPage, bool derniereAuBord) {
  BordsColonnes b;
  const long long W = largeurPage - 2 * kMarge;
  long long grille = largeurGrille;
  if (grille <= 0) {
    grille = 0;
    for (int l : largeurs) grille += std::max(0, l);
  }
  b.x.reserve(largeurs.size() + 1);
  b.x.push_back(kMarge);
  for (int l : largeurs) {
    const long long part = grille > 0 ? arrondiPair(100LL * std::max(0, l), grille) : 0;
    const long long suivant = b.x.back() - 100 + arrondiPair(W * part, 100);
    b.x.push_back(static_cast<int>(std::max<long long>(b.x.back(), suivant)));
  }
  b.bordDroit = static_cast<int>(W + kMarge);
  if (derniereAuBord) b.x.back() = b.bordDroit;
  return b;
}

BordsColonnes placerColonnes(const BordsColonnes& bords, const std::vector<double>& besoins,
                             const std::vector<double>& minimums) {
  if (bords.x.empty()) return bords;
  const std::size_t n = bords.x.size() - 1;
  const double gauche = bords.x.front(), droite = std::max<double>(bords.bordDroit, gauche);
  std::vector<double> place(n), besoin(n);
  double places = 0, manque = 0, surplus = 0, besoinTotal = 0;
  for (std::size_t c = 0; c < n; ++c) {
    place[c] = std::max(0, bords.x[c + 1] - bords.x[c]);
    besoin[c] = c < besoins.size() ? std::max(0.0, besoins[c]) : 0.0;
    places += place[c];
    besoinTotal += besoin[c];
    manque += std::max(0.0, besoin[c] - place[c]);
    surplus += std::max(0.0, place[c] - besoin[c]);
  }
  // Columns placed past the right border (shares above the whole width) give that room back first.
  const double reste = droite - gauche - places;
  if (manque <= 0 && reste >= 0) return bords;
  std::vector<double> largeur(n);
  const double page = droite - gauche;
  std::vector<double> minimum(n);
  double minimumTotal = 0;
  for (std::size_t c = 0; c < n; ++c) {
    minimum[c] = std::min(besoin[c], c < minimums.size() ? std::max(0.0, minimums[c]) : besoin[c]);
    minimumTotal += minimum[c];
  }
  if (besoinTotal > page && besoinTotal * kEtroitMax <= page) {
    // Every text holds on one line narrowed by no more than a fifth: all narrowed alike.
    const double facteur = page / besoinTotal;
    for (std::size_t c = 0; c < n; ++c) largeur[c] = besoin[c] * facteur;
  } else if (besoinTotal > page && minimumTotal < page) {
    // Texts on more lines: every column its need up to the same ceiling, none less than its least
    // room; the ceiling that fills the page, found by halving.
    const auto largeurA = [&](std::size_t c, double plafond) {
      return std::max(minimum[c], std::min(besoin[c], plafond));
    };
    double bas = 0, haut = *std::max_element(besoin.begin(), besoin.end());
    for (int i = 0; i < 60; ++i) {
      const double milieu = (bas + haut) / 2;
      double total = 0;
      for (std::size_t c = 0; c < n; ++c) total += largeurA(c, milieu);
      (total > page ? haut : bas) = milieu;
    }
    for (std::size_t c = 0; c < n; ++c) largeur[c] = largeurA(c, bas);
  } else if (besoinTotal >= page) {
    // Not room enough for every need: each column its least room, all narrowed alike.
    const double facteur = minimumTotal > 0 ? page / minimumTotal : 0;
    for (std::size_t c = 0; c < n; ++c) largeur[c] = minimum[c] * facteur;
  } else {
    // What the columns that lack room take from those that spare some; what the spare room of the
    // columns does not give, the room after the last edge does. A grid wider than the page takes
    // its excess from the spare room as well.
    const double aPrendre = manque - std::min(0.0, reste);
    const double desColonnes = std::min(aPrendre, surplus);
    const double partDonnee = surplus > 0 ? desColonnes / surplus : 0;
    for (std::size_t c = 0; c < n; ++c) {
      largeur[c] = besoin[c] >= place[c] ? besoin[c] : place[c] - (place[c] - besoin[c]) * partDonnee;
    }
  }
  BordsColonnes b;
  b.bordDroit = bords.bordDroit;
  b.x.reserve(n + 1);
  b.x.push_back(bords.x.front());
  double x = gauche;
  for (std::size_t c = 0; c < n; ++c) {
    x += largeur[c];
    // Whole twips, rounded up for a column that needs its room (never past the border).
    b.x.push_back(static_cast<int>(std::min(droite, std::ceil(x - 1e-6))));
  }
  // The last column that ran to the border still does.
  if (bords.x.back() == bords.bordDroit) b.x.back() = bords.bordDroit;
  return b;
}

QString texteCoupe(const QString& texte, int caracteres) {
  if (texte.size() <= caracteres) return texte;
  static const QRegularExpression entier(QStringLiteral("^(?:[0-9_]{2}/[0-9_]{2}/[0-9_]{4}|[0-9]+ (?:jours?|mois))$"));
  if (entier.match(texte).hasMatch()) return texte;
  return texte.left(std::max(0, caracteres));
}

int caracteresImprimables(int largeurTwips, int dixiemes) {
  // width / 100 x 1.2 = width x 12 / 1000, whole part, in whole numbers so that no product falls
  // just short of a whole number.
  return largeurTwips <= 0 || dixiemes <= 0 ? 0
                                            : static_cast<int>(static_cast<long long>(largeurTwips) * dixiemes / 1000);
}

QString texteImprime(const QString& texte, int largeurTwips, bool couper) {
  return couper ? texteCoupe(texte, caracteresImprimables(largeurTwips)) : texte;
}

QString ligneExploitation(const std::vector<std::string>& valeurs) {
  return QString::fromStdString(korvel::ligneExploitation(ExplAdmin::depuis(valeurs)));
}

QString titreDuJour(const QString& titre, const QString& date) {
  if (date.isEmpty()) return titre;
  if (titre.isEmpty() || titre.endsWith(' ')) return titre + date;
  return titre + ' ' + date;
}

void remplirGrilleImpression(Grille& impression, const Grille& source, const std::vector<ColonneImprimee>& colonnes,
                             int dixiemes) {
  SansRedessin bloc(impression);
  impression.setColonnes(static_cast<int>(colonnes.size()));
  impression.vider();
  impression.setLignes(std::max(2, source.lignes()));
  for (int c = 0; c < static_cast<int>(colonnes.size()); ++c) {
    const ColonneImprimee& col = colonnes[static_cast<std::size_t>(c)];
    impression.setLargeurColonne(c, col.largeur);
    impression.setTexte(0, c, col.titre);
    const int limite = caracteresImprimables(col.largeur, dixiemes);
    for (int r = 1; r < source.lignes(); ++r) {
      const QString t = source.texte(r, col.source);
      impression.setTexte(r, c, col.couper ? texteCoupe(t, limite) : t);
    }
  }
}

VueImprimee::VueImprimee(const Grille& source, std::vector<ColonneImprimee> colonnes, int dixiemes)
    : source_(source), colonnes_(std::move(colonnes)), dixiemes_(dixiemes) {}

int VueImprimee::lignes() const { return std::max(2, source_.lignes()); }

QString VueImprimee::texte(int ligne, int colonne) const {
  if (colonne < 0 || colonne >= colonnes() || ligne < 0) return {};
  const ColonneImprimee& col = colonnes_[static_cast<std::size_t>(colonne)];
  if (ligne == 0) return col.titre;
  if (ligne >= source_.lignes()) return {};
  const QString t = source_.texte(ligne, col.source);
  return col.couper ? texteCoupe(t, caracteresImprimables(col.largeur, dixiemes_)) : t;
}

namespace {

// What a print reads: its rows (titles in row 0), the texts of its cells and the widths of its
// columns on screen in twips. A grid, or chosen columns of a grid.
struct Tableau {
  int lignes = 0;
  std::vector<int> largeursEcran;
  std::function<QString(int ligne, int colonne)> texte;
  const QWidget* fenetre = nullptr;
};

Tableau tableauDe(const Grille& grille) {
  Tableau t;
  t.lignes = grille.lignes();
  for (int c = 0; c < grille.colonnes(); ++c) t.largeursEcran.push_back(grille.largeurColonne(c));
  t.texte = [&grille](int r, int c) { return grille.texte(r, c); };
  t.fenetre = grille.window();
  return t;
}

// The widths the columns are placed by: the options' own, or those on screen.
std::vector<int> largeursPlacees(const std::vector<int>& ecran, const OptionsImpression& o) {
  std::vector<int> l;
  const auto colonnes = static_cast<std::ptrdiff_t>(ecran.size());
  if (!o.largeurs.empty()) {
    l.assign(o.largeurs.begin(), o.largeurs.begin() + std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(o.largeurs.size()), colonnes));
  } else {
    l = ecran;
  }
  return l;
}

std::vector<int> largeursPlacees(const Grille& grille, const OptionsImpression& o) {
  return largeursPlacees(tableauDe(grille).largeursEcran, o);
}

// A cell's text as the options that change cells make it (see preparerCellulesImprimees).
QString texteApprete(QString t, int c, const OptionsImpression& o, bool texteBlanc) {
  if (o.blancPourTexteBlanc && texteBlanc) t = QStringLiteral(" ");
  if (c == o.colonneCadreeADroite && t.size() < 10) t = QString(10 - t.size(), QLatin1Char(' ')) + t;
  if (o.completerCellesA > 0 && t.size() < o.completerCellesA) t = t.leftJustified(o.completerCellesA, QLatin1Char(' '));
  return t;
}

// Whether column c, placed with that width, prints.
bool colonneImprimee(const OptionsImpression& o, int c, int largeur) {
  return (c > 0 || o.imprimerColonne0) && (largeur > 0 || o.imprimerColonnesSansLargeur);
}

}  // namespace

void preparerCellulesImprimees(Grille& grille, const OptionsImpression& o) {
  if (o.completerCellesA <= 0 && o.colonneCadreeADroite < 0 && !o.blancPourTexteBlanc) return;
  const std::vector<int> largeurs = largeursPlacees(grille, o);
  const QColor blanc(Qt::white);
  SansRedessin bloc(grille);
  for (int c = 0; c < static_cast<int>(largeurs.size()); ++c) {
    if (!colonneImprimee(o, c, largeurs[static_cast<std::size_t>(c)])) continue;
    for (int r = 0; r < grille.lignes(); ++r) {
      const QString avant = grille.texte(r, c);
      const QString t = texteApprete(avant, c, o, o.blancPourTexteBlanc && grille.couleurTexte(r, c) == blanc);
      if (t != avant) grille.setTexte(r, c, t);
    }
  }
}

std::vector<std::vector<int>> paginer(int lignes, int lignesMax) {
  std::vector<std::vector<int>> pages;
  if (lignes <= 0) return pages;
  if (lignesMax != 0) lignesMax = std::max(2, lignesMax);
  pages.push_back({0});
  for (int r = 1; r < lignes; ++r) {
    const bool pleine = lignesMax > 0 && static_cast<int>(pages.back().size()) >= lignesMax;
    if (r % kLignesParPage == 0 || pleine) pages.push_back({0});
    pages.back().push_back(r);
  }
  return pages;
}

// ---------------------------------------------------------------------------------------------
// Printing

namespace {

// The width of a text as the sum of its characters' advances, each character measured once: the
// room of a column is looked for among all of a register's cells (up to 32767 rows), which the
// shaping of every text would make several times slower than the print itself. Kerning, which
// brings letters closer, is left out: the sum is never short of the drawn width by more than the
// air a column keeps. Trailing blanks take no room.
class MesureRapide {
 public:
  explicit MesureRapide(const QFont& police) : mesure_(police) { latin_.fill(-1); }

  double operator()(QStringView t) {
    while (!t.isEmpty() && t.back() == QLatin1Char(' ')) t.chop(1);
    double largeur = 0;
    for (const QChar ch : t) {
      if (ch.isSurrogate()) return mesure_.horizontalAdvance(t.toString());
      largeur += avance(ch);
    }
    return largeur;
  }
  // The width of one blank followed by `t`.
  double avecBlanc(QStringView t) {
    const double l = (*this)(t);
    return l > 0 ? avance(QLatin1Char(' ')) + l : 0;
  }

 private:
  double avance(QChar ch) {
    const char16_t u = ch.unicode();
    if (u < latin_.size()) {
      double& a = latin_[u];
      if (a < 0) a = mesure_.horizontalAdvance(ch);
      return a;
    }
    auto it = autres_.find(u);
    if (it == autres_.end()) it = autres_.emplace(u, mesure_.horizontalAdvance(ch)).first;
    return it->second;
  }

  QFontMetricsF mesure_;
  std::array<double, 256> latin_;
  std::unordered_map<char16_t, double> autres_;
};

class Dessin {
 public:
  Dessin(QPainter& p, QPrinter& imprimante, const Tableau& grille, const OptionsImpression& o, QString ferme, QString titre)
      : p_(p), imprimante_(imprimante), grille_(grille), o_(o), ferme_(std::move(ferme)), titre_(std::move(titre)) {
    echelle_ = imprimante.resolution() / double(kTwipsParPouce);
    p_.scale(echelle_, echelle_);
    const QRect zone = imprimante.pageLayout().paintRectPixels(imprimante.resolution());
    largeurPage_ = static_cast<int>(zone.width() / echelle_);
    hauteurPage_ = static_cast<int>(zone.height() / echelle_);

    // 8-point type, "Arial" unless the layout names another face: 8 x 20 twips.
    normal_ = QFont(o.police.isEmpty() ? kPoliceImpression : o.police);
    normal_.setPixelSize(8 * 20);
    gras_ = normal_;
    gras_.setBold(true);
    rapideNormal_.emplace(normal_);
    rapideGras_.emplace(gras_);
    const QFontMetricsF m(normal_), mg(gras_);
    hauteurLigne_ = std::ceil(std::max(m.height(), mg.height()));
    ascendant_ = std::max(m.ascent(), mg.ascent());
    largeurCaractere_ = mg.averageCharWidth();
    largeurTitre_ = mg.horizontalAdvance(titre_);

    QPen stylo(Qt::black);
    stylo.setWidthF(2.0 / echelle_);  // 2 printer pixels
    p_.setPen(stylo);

    largeurs_ = largeursPlacees(grille.largeursEcran, o);
    mesurerColonnes();
    bords_ = placerColonnes(calculerBords(largeurs_, o.largeurGrille, largeurPage_, o.derniereColonneAuBord), besoins_,
                            minimums_);
    // The horizontal rules frame every column, whatever their length of design.
    finRegles_ = std::max(o.finRegles.value_or(bords_.bordDroit), bords_.x.back());
  }

  bool imprimer() {
    // Pages of 50 rows; a row that would run past the bottom margin begins a page as well.
    const double bas = hauteurPage_ - kMarge;
    int page = 0;
    double regle = 0, y = 0;
    const auto nouvellePage = [&] {
      if (page > 0 && !imprimante_.newPage()) return false;
      regle = enTete(++page, true);
      y = regle + 10;
      return true;
    };
    const auto imprimerLigne = [&](int r) {
      const double hauteur = hauteurLigne_ * lignesDe(r);
      ligne(r, y, regle, hauteur);
      regle = y + hauteur;
      y = regle;
    };
    for (const std::vector<int>& rangees : paginer(grille_.lignes)) {
      if (!nouvellePage()) return false;
      bool vide = true;  // no data row on the page yet
      for (int r : rangees) {
        if (r > 0 && !vide && y + hauteurLigne_ * lignesDe(r) > bas) {
          if (!nouvellePage()) return false;
          imprimerLigne(0);
        }
        imprimerLigne(r);
        vide = vide && r == 0;
      }
    }
    return true;
  }

 private:
  // The page header; returns the height of its rule.
  double enTete(int page, bool dessiner) {
    double y = kMarge;
    if (dessiner) {
      p_.setFont(gras_);
      p_.drawText(QPointF(kMarge, y + ascendant_), ferme_);
      p_.drawText(QPointF(kMarge, y + hauteurLigne_ + ascendant_), titre_);
      // "Page " at the 100th character column, or just after a title that reaches it.
      const double xPage = std::max(kMarge + kCaracteresAvantPage * largeurCaractere_, kMarge + largeurTitre_ + largeurCaractere_);
      p_.drawText(QPointF(xPage, y + hauteurLigne_ + ascendant_), QStringLiteral("Page %1").arg(page));
    }
    y += 3 * hauteurLigne_;  // farm line, title line, empty line
    if (dessiner) p_.drawLine(QPointF(bords_.x.front(), y), QPointF(finRegles_, y));
    return y;
  }

  // The width a text takes drawn: its trailing blanks take none.
  static double largeurVisible(const QFontMetricsF& mesure, const QString& t) {
    qsizetype fin = t.size();
    while (fin > 0 && t.at(fin - 1) == QLatin1Char(' ')) --fin;
    return mesure.horizontalAdvance(t.left(fin));
  }

  // The room each printed column needs (besoins_): its widest text (title or cell, each line of
  // it) with its leading blank, and a little air before the next column's rule; and the least room
  // it can do with (minimums_), that of its widest word, its texts printed on as many lines as
  // their words need. The words are measured only when the page cannot hold every text on one
  // line, even narrowed by a fifth.
  void mesurerColonnes() {
    const std::size_t n = largeurs_.size();
    besoins_.assign(n, 0.0);
    double total = 0;
    for (int c = 0; c < static_cast<int>(n); ++c) {
      const int largeur = largeurs_[static_cast<std::size_t>(c)];
      if (!colonneImprimee(o_, c, largeur)) continue;
      double plus = 0;
      for (int r = 0; r < grille_.lignes; ++r) {
        const QString t = texteImprime(grille_.texte(r, c), largeur, o_.couperTextes);
        if (t.isEmpty()) continue;
        MesureRapide& mesure = r == 0 ? *rapideGras_ : *rapideNormal_;
        for (const QString& l : lignesTexte(t)) plus = std::max(plus, mesure.avecBlanc(l));
      }
      if (plus > 0) besoins_[static_cast<std::size_t>(c)] = plus + kAir;
      total += besoins_[static_cast<std::size_t>(c)];
    }
    minimums_.clear();
    if (total * kEtroitMax <= largeurPage_ - 2 * kMarge) return;
    minimums_.assign(n, 0.0);
    for (int c = 0; c < static_cast<int>(n); ++c) {
      const int largeur = largeurs_[static_cast<std::size_t>(c)];
      if (besoins_[static_cast<std::size_t>(c)] <= 0) continue;
      double plus = 0;
      for (int r = 0; r < grille_.lignes; ++r) {
        const QString t = texteImprime(grille_.texte(r, c), largeur, o_.couperTextes);
        if (t.isEmpty()) continue;
        MesureRapide& mesure = r == 0 ? *rapideGras_ : *rapideNormal_;
        for (qsizetype debut = 0, i = 0; i <= t.size(); ++i) {
          const bool fin = i == t.size() || t.at(i) == QLatin1Char(' ') || t.at(i) == QLatin1Char('\n') ||
                           t.at(i) == QLatin1Char('\r');
          if (!fin) continue;
          if (i > debut) plus = std::max(plus, mesure.avecBlanc(QStringView(t).mid(debut, i - debut)));
          debut = i + 1;
        }
      }
      minimums_[static_cast<std::size_t>(c)] = plus + kAir;
    }
  }

  // The lines of a cell's text.
  static QStringList lignesTexte(const QString& t) {
    QString n = t;
    n.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    n.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return n.split(QLatin1Char('\n'));
  }

  // The lines cell (r, c) prints in its column's room: those of its text, each one wider than the
  // room printed on as many lines as it takes, broken at its blanks (a word wider than the room
  // alone on its line).
  QStringList lignesCellule(int r, int c) const {
    const int largeur = largeurs_[static_cast<std::size_t>(c)];
    const QString t = texteImprime(grille_.texte(r, c), largeur, o_.couperTextes);
    if (t.isEmpty()) return {};
    const QStringList lignes = lignesTexte(t);
    if (minimums_.empty()) return lignes;  // every text holds in its column
    MesureRapide& mesure = r == 0 ? *rapideGras_ : *rapideNormal_;
    const double place = bords_.x[static_cast<std::size_t>(c) + 1] - bords_.x[static_cast<std::size_t>(c)] - kAir;
    const auto tient = [&](const QString& l) { return mesure.avecBlanc(l) <= place; };
    QStringList resultat;
    for (const QString& l : lignes) {
      if (tient(l)) {
        resultat << l;
        continue;
      }
      QString courante;
      for (const QString& mot : l.split(QLatin1Char(' '))) {
        const QString essai = courante.isEmpty() ? mot : courante + QLatin1Char(' ') + mot;
        if (courante.trimmed().isEmpty() || tient(essai)) {
          courante = essai;
        } else {
          resultat << courante;
          courante = mot;
        }
      }
      resultat << courante;
    }
    return resultat;
  }

  // Printed lines of row r: those of its tallest cell.
  int lignesDe(int r) const {
    int n = 1;
    for (int c = 0; c < static_cast<int>(largeurs_.size()); ++c) {
      if (!colonneImprimee(o_, c, largeurs_[static_cast<std::size_t>(c)])) continue;
      n = std::max(n, static_cast<int>(lignesCellule(r, c).size()));
    }
    return n;
  }

  // Row r of the grid with its top at y, under the rule at `regle`, `hauteur` high.
  void ligne(int r, double y, double regle, double hauteur) {
    p_.setFont(r == 0 ? gras_ : normal_);
    const QFontMetricsF mesure(r == 0 ? gras_ : normal_);
    for (int c = 0; c < static_cast<int>(largeurs_.size()); ++c) {
      if (!colonneImprimee(o_, c, largeurs_[static_cast<std::size_t>(c)])) continue;  // a hidden column is not printed
      const QStringList lignes = lignesCellule(r, c);
      if (lignes.isEmpty()) continue;
      const double x = bords_.x[static_cast<std::size_t>(c)];
      const double place = bords_.x[static_cast<std::size_t>(c) + 1] - x;
      for (int k = 0; k < lignes.size(); ++k) {
        const QString& l = lignes[k];
        const bool blanc = !o_.blancSiPlace || mesure.horizontalAdvance(l) <= place;
        const QString dessine = blanc ? QLatin1Char(' ') + l : l;
        const double base = y + ascendant_ + k * hauteurLigne_;
        // A text wider than its column is narrowed to the column's room rather than run over the
        // next column's text.
        const double largeur = largeurVisible(mesure, dessine);
        const double etroit = place > 0 && largeur > place ? place / largeur : 1.0;
        if (etroit < 1.0) {
          p_.save();
          p_.translate(x, base);
          p_.scale(etroit, 1.0);
          p_.drawText(QPointF(0, 0), dessine);
          p_.restore();
        } else {
          p_.drawText(QPointF(x, base), dessine);
        }
        if (observateur())
          observateur()(TexteImprime{dessine, r, c, QRectF(x, y, place, hauteur),
                                     QRectF(x, base - ascendant_, largeur * etroit, hauteurLigne_)});
      }
    }
    const double bas = y + hauteur;
    p_.drawLine(QPointF(bords_.x.front(), bas), QPointF(finRegles_, bas));
    for (int x : bords_.x) p_.drawLine(QPointF(x, regle), QPointF(x, bas));
    if (bords_.x.back() != bords_.bordDroit) p_.drawLine(QPointF(bords_.bordDroit, regle), QPointF(bords_.bordDroit, bas));
  }

  QPainter& p_;
  QPrinter& imprimante_;
  const Tableau& grille_;
  const OptionsImpression& o_;
  QString ferme_, titre_;
  double echelle_ = 1;
  int largeurPage_ = 0, hauteurPage_ = 0;
  QFont normal_, gras_;
  double hauteurLigne_ = 0, ascendant_ = 0, largeurCaractere_ = 0, largeurTitre_ = 0;
  static constexpr double kAir = 40;        // twips left between a text and the next column's rule
  std::vector<int> largeurs_;               // the widths the columns are placed by
  std::vector<double> besoins_, minimums_;  // see mesurerColonnes
  mutable std::optional<MesureRapide> rapideNormal_, rapideGras_;  // made once the type is chosen
  BordsColonnes bords_;
  int finRegles_ = 0;
};

bool imprimerTableau(const Tableau& grille, Grille* aPreparer, const QString& titre, const OptionsImpression& options,
                     QWidget* parent) {
  // Read at each printing: a farm identity saved a moment ago heads the pages at once.
  const QString ferme = QString::fromStdString(korvel::ligneExploitation(lireExplAdmin()));
  const QString titreLigne = options.dateAuTitre ? titreDuJour(titre, partage::DateDuJour) : titre;

  std::unique_ptr<QPrinter> imprimante = impression().demanderImprimante(parent ? parent : const_cast<QWidget*>(grille.fenetre));
  if (!imprimante) return false;
  if (aPreparer) preparerCellulesImprimees(*aPreparer, options);
  // Landscape whatever was chosen in the dialog.
  imprimante->setPageOrientation(QPageLayout::Landscape);
  QPainter p;
  if (!p.begin(imprimante.get())) return false;
  Dessin dessin(p, *imprimante, grille, options, ferme, titreLigne);
  if (!dessin.imprimer()) {
    imprimante->abort();
    p.end();
    return false;
  }
  return p.end();
}

}  // namespace

bool ImprimerGrille(const Grille& grille, const QString& titre, const OptionsImpression& options, QWidget* parent) {
  return imprimerTableau(tableauDe(grille), nullptr, titre, options, parent);
}

bool ImprimerGrille(Grille& grille, const QString& titre, const OptionsImpression& options, QWidget* parent) {
  return imprimerTableau(tableauDe(grille), &grille, titre, options, parent);
}

bool ImprimerColonnes(const Grille& source, const std::vector<ColonneImprimee>& colonnes, const QString& titre,
                      const OptionsImpression& options, QWidget* parent, int dixiemes) {
  Tableau t;
  t.lignes = std::max(2, source.lignes());
  std::vector<int> limites;
  for (const ColonneImprimee& c : colonnes) {
    t.largeursEcran.push_back(c.largeur);
    limites.push_back(caracteresImprimables(c.largeur, dixiemes));
  }
  const std::vector<int> placees = largeursPlacees(t.largeursEcran, options);
  t.texte = [&](int r, int c) {
    const ColonneImprimee& col = colonnes[static_cast<std::size_t>(c)];
    QString texte;
    if (r == 0) texte = col.titre;
    else if (r < source.lignes()) {
      texte = source.texte(r, col.source);
      if (col.couper) texte = texteCoupe(texte, limites[static_cast<std::size_t>(c)]);
    }
    // The options that change cells change the printed texts as they would a print grid's (whose
    // cells have the default colours: no text counts as white).
    if (c >= static_cast<int>(placees.size()) || !colonneImprimee(options, c, placees[static_cast<std::size_t>(c)]))
      return texte;
    return texteApprete(std::move(texte), c, options, false);
  };
  t.fenetre = source.window();
  return imprimerTableau(t, nullptr, titre, options, parent);
}

QString titrePeriode(const QString& libelle, const QString& debut, const QString& fin) {
  return libelle + debut + QStringLiteral("  au  ") + fin;
}

OptionsImpression optionsHistorique(int finRegles, int largeurGrille) {
  OptionsImpression o;
  o.finRegles = finRegles;
  o.largeurGrille = largeurGrille;
  o.blancSiPlace = true;
  o.dateAuTitre = false;
  o.police = kPoliceImpression;
  return o;
}

bool ImprimerHistorique(const Grille& grille, const QString& titre, int finRegles, int largeurGrille, QWidget* parent) {
  return ImprimerGrille(grille, titre, optionsHistorique(finRegles, largeurGrille), parent);
}

bool ImprimerHistorique(Grille& grille, const QString& titre, const OptionsImpression& options, QWidget* parent) {
  OptionsImpression o = options;
  o.dateAuTitre = false;
  return ImprimerGrille(grille, titre, o, parent);
}

}  // namespace korvel::ui
