#include "EditeurFiches.h"

#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTextEdit>
#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <memory>

#include "BoiteMasquee.h"
#include "Codec.h"
#include "Conversions.h"
#include "FichesTiers.h"
#include "Fichiers.h"
#include "Grille.h"
#include "LignesEnregistrements.h"
#include "ListeTriee.h"
#include "Messages.h"
#include "Octets.h"
#include "Partage.h"
#include "Texte.h"
#include "TextesPartages.h"

namespace korvel::references {
namespace {

// The rows of a list filled last, by whichever editor filled them: while the files they were read
// from are as they were (the rule of rows kept), an editor that fills the list again shows them
// without reading anything; otherwise it reads the cards, and from cards whose labels are unchanged
// takes the order of their labels found then instead of sorting them again, and from cards all
// unchanged shows the rows made then.
struct RemplissagePrecedent {
  std::string etiquettes;
  std::vector<std::uint32_t> fins;
  std::vector<std::uint32_t> ordre;
  std::shared_ptr<ui::LignesEnregistrements> lignes;
  std::shared_ptr<const std::string> textes;  // the texts its rows show (ecrireTextesCellules)
  LecturesGardees lectures;                   // the files they were read from
};
// By list file and the places of the fields its rows keep.
std::map<std::string, RemplissagePrecedent>& remplissagesPrecedents() {
  static std::map<std::string, RemplissagePrecedent> r;
  return r;
}

// The texts of an editor's rows are kept end to end in one buffer, a row keeping only where its own
// start (4 bytes): per row, each shown field of its card as stored (Windows-1252) without its
// blanks on either side, after one byte that gives its length. Most fields of a card are blank or
// short: a list of 32,767 cards keeps about a megabyte rather than its fields' whole width.
//
// One field's text so, from `stocke` already cut of its blanks on the right, written at `q`: returns
// where the next one goes. A short text is copied as sixteen bytes when they lie before `fin` (the
// end of its card's slot): the bytes written past it are the next text's room, or the spare room
// at the end of the buffer.
char* ecrireTexteCellule(std::string_view stocke, const char* fin, char* q) {
  std::size_t debut = 0;
  while (debut < stocke.size() && stocke[debut] == ' ') ++debut;
  stocke = stocke.substr(debut, 255);
  *q++ = static_cast<char>(static_cast<unsigned char>(stocke.size()));
  if (stocke.size() <= 16 && fin - stocke.data() >= 16)
    std::memcpy(q, stocke.data(), 16);
  else
    std::memcpy(q, stocke.data(), stocke.size());
  return q + stocke.size();
}

// The texts of a card's fields at `places`, written at `q` (room for the longest and sixteen bytes
// more): returns where the next card's go. `etiquette`: the place of the label, already cut of its
// blanks on the right into `libelle` (read once for the sort and for its cell).
char* ecrireTextesCellules(std::string_view slot, const std::vector<PlaceChamp>& places, const PlaceChamp& etiquette,
                           std::string_view libelle, char* q) {
  const char* fin = slot.data() + slot.size();
  for (const PlaceChamp& p : places) {
    if (p.position == etiquette.position && p.largeur == etiquette.largeur) {
      q = ecrireTexteCellule(libelle, fin, q);
      continue;
    }
    // Its end first, sixteen bytes at a time: most fields are blank.
    const std::string_view stocke = p.dans(slot);
    bool haut = false;
    q = ecrireTexteCellule(stocke.substr(0, analyserTexte(stocke.data(), stocke.size(), haut)), fin, q);
  }
  return q;
}

// The rows of those texts: column 0 (hidden) the card's number, the others their fields.
std::shared_ptr<ui::DescriptionLignes> descriptionLignes(std::shared_ptr<const std::string> textes, int colonnes) {
  auto d = std::make_shared<ui::DescriptionLignes>();
  d->colonnes = colonnes;
  d->octets = sizeof(std::uint32_t);
  const auto debut = [textes](const char* octets) {
    std::uint32_t position;
    std::memcpy(&position, octets, sizeof position);
    return reinterpret_cast<const unsigned char*>(textes->data()) + position;
  };
  d->ecrire = [debut, colonnes](const char* octets, const int* numeros, std::string* cellules) {
    cellules[0] = std::to_string(numeros[0]);
    const unsigned char* p = debut(octets);
    for (int c = 1; c < colonnes; ++c) {
      const std::string_view stocke(reinterpret_cast<const char*>(p + 1), *p);
      p += 1 + *p;
      // Most fields are plain ASCII, the same bytes in UTF-8.
      if (std::all_of(stocke.begin(), stocke.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; }))
        cellules[c].assign(stocke.data(), stocke.size());
      else
        depuisCp1252Dans(stocke, cellules[c]);
    }
  };
  // The widths of those texts straight from the kept bytes, decoded as `ecrire` does.
  d->mesurer = [debut, colonnes](const char* octets, const int* numeros, const ui::MesureTextes& m,
                                 const qreal* plusLarges, qreal* largeurs) {
    // The number, in a column the editor hides: measured only once asked for (a bound given).
    largeurs[0] = plusLarges[0] == std::numeric_limits<qreal>::infinity() ? 0 : ui::largeurNombre(numeros[0], m);
    const unsigned char* p = debut(octets);
    for (int c = 1; c < colonnes; ++c) {
      // Most fields are blank: nothing to measure.
      largeurs[c] = *p == 0 ? 0 : ui::largeurTexteStocke(reinterpret_cast<const char*>(p + 1), *p, m, plusLarges[c]);
      p += 1 + *p;
    }
  };
  return d;
}

// Whether `lignes` were added for the cards `numeros`, in that order.
bool memesNumeros(const ui::LignesEnregistrements& lignes, const std::vector<int>& numeros) {
  if (lignes.lignesGardees() != static_cast<int>(numeros.size())) return false;
  for (std::size_t i = 0; i < numeros.size(); ++i)
    if (lignes.numeroDeRangee(static_cast<int>(i)) != numeros[i]) return false;
  return true;
}

constexpr int kRetourArriere = 8;
const QColor kFondEditeur(255, 192, 128);
const QColor kRougeCadre(192, 0, 0);
const QColor kOrange(255, 128, 0);
const QColor kBleuChoix(0, 0, 100);
constexpr int kHauteurEtiquette = 255;
// Room left between a label and its box, in twips.
constexpr int kEcartEtiquette = 60;

// A caption of the card: white on orange, bold; placed by the caller.
QLabel* etiquetteFiche(QWidget* parent, const QString& nom, const QString& texte) {
  auto* l = new QLabel(texte, parent);
  l->setObjectName(nom);
  QFont f = l->font();
  f.setPointSizeF(8.25);
  f.setBold(true);
  l->setFont(f);
  l->setAutoFillBackground(true);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, kOrange);
  p.setColor(QPalette::WindowText, Qt::white);
  l->setPalette(p);
  return l;
}

// The width, in twips, of a caption at its label's font.
int largeurEtiquette(QLabel* l) { return ui::largeurLegende(l, l->text()) * ui::kTwipsParPixel; }

// The length of a note as stored: each line break is a carriage return and a line feed.
int longueurStockee(const QString& texte) { return static_cast<int>(texte.size() + texte.count(QLatin1Char('\n'))); }


}  // namespace

ui::Frappe FiltrerSaisieEDE(int c) {
  if (c == kRetourArriere) return {0, true};
  if (c >= 'a' && c <= 'z') return {c - 'a' + 'A', false};
  return {c, false};
}

EditeurFiches::EditeurFiches(DescriptionEditeurFiches description, QWidget* parent)
    : ui::Feuille(parent), d_(std::move(description)) {
  construire();
  installerComportements();
}

void EditeurFiches::construire() {
  setWindowTitle(d_.titre);
  setFixedSize(ui::twipsEnPixels(d_.largeur), ui::twipsEnPixels(d_.hauteur));
  QFont police = font();
  police.setPointSize(8);
  setFont(police);
  setAutoFillBackground(true);
  QPalette fond = palette();
  fond.setColor(QPalette::Window, kFondEditeur);
  setPalette(fond);

  cadre_ = new QGroupBox(d_.titreCadre, this);
  cadre_->setObjectName(QStringLiteral("Frame1"));
  ui::placerControle(cadre_, 0, 0, d_.largeur - 15, d_.hauteur - 15);
  QFont titreCadre = police;
  titreCadre.setPointSizeF(9.75);
  titreCadre.setBold(true);
  cadre_->setFont(titreCadre);
  QPalette pc = cadre_->palette();
  pc.setColor(QPalette::WindowText, kRougeCadre);
  cadre_->setPalette(pc);

  grille_ = new ui::Grille(cadre_);
  grille_->setObjectName(QStringLiteral("Grid1"));
  grille_->setFont(police);
  ui::placerControle(grille_, 120, 240, d_.largeurGrille, d_.hauteurGrille);
  grille_->setColonnes(1 + static_cast<int>(d_.colonnes.size()));
  grille_->horizontalHeader()->setStyleSheet(
      QStringLiteral("QHeaderView::section { background-color: rgb(255,128,0); color: white; }"));

  std::map<int, int> finLigne;  // twips: where the last control placed on each line ends
  for (const BoiteFiche& b : d_.boites) {
    QLineEdit* boite = nullptr;
    if (!b.masque.isEmpty()) {
      auto* m = new ui::BoiteMasquee(cadre_);
      m->setMasque(b.masque);
      boite = m;
    } else {
      boite = new QLineEdit(cadre_);
      boite->setMaxLength(b.longueurMax);
    }
    boite->setObjectName(b.nom);
    boite->setFont(police);
    if (b.aDroite) boite->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (b.lectureSeule) {
      boite->setReadOnly(true);
      boite->setFocusPolicy(Qt::NoFocus);
      QPalette p = boite->palette();
      p.setColor(QPalette::Base, QColor(224, 224, 224));
      boite->setPalette(p);
    }
    if (b.cachee) {
      boite->hide();
      if (!b.nomEtiquette.isEmpty()) etiquetteFiche(cadre_, b.nomEtiquette, b.etiquette)->hide();
      boites_.push_back(boite);
      continue;
    }
    // Each line of the card runs left to right at its design places; a caption or a box that the
    // font in use widens pushes the controls after it on its line.
    int& fin = finLigne[b.haut];
    int gauche = b.gauche;
    if (!b.nomEtiquette.isEmpty()) {
      QLabel* l = etiquetteFiche(cadre_, b.nomEtiquette, b.etiquette);
      const int gaucheEtiquette = std::max(b.gaucheEtiquette, fin > 0 ? fin + kEcartEtiquette : 0);
      const int largeurLabel = std::max(b.gauche - b.gaucheEtiquette - kEcartEtiquette, largeurEtiquette(l));
      ui::placerControle(l, gaucheEtiquette, b.haut, largeurLabel, kHauteurEtiquette);
      gauche = std::max(gauche, gaucheEtiquette + largeurLabel + kEcartEtiquette);
    }
    int largeur = b.largeur;
    if (!b.modele.isEmpty()) {
      const int cadre = boite->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, boite);
      const int besoin = boite->fontMetrics().horizontalAdvance(b.modele) + 2 * cadre + 6;
      largeur = std::max(largeur, besoin * ui::kTwipsParPixel);
    }
    ui::placerControle(boite, gauche, b.haut, largeur, b.hauteur);
    fin = gauche + largeur;
    boites_.push_back(boite);
  }

  note_ = new QTextEdit(cadre_);
  note_->setObjectName(QStringLiteral("RichText"));
  note_->setAcceptRichText(false);
  note_->setTabChangesFocus(true);
  note_->setFont(police);
  ui::placerControle(note_, d_.gaucheNote, d_.hautNote, d_.largeurNote, d_.hauteurNote);
  if (!d_.nomEtiquetteNote.isEmpty()) {
    QLabel* l = etiquetteFiche(cadre_, d_.nomEtiquetteNote, d_.etiquetteNote);
    ui::placerControle(l, d_.gaucheEtiquetteNote, d_.hautNote,
                       std::max(d_.gaucheNote - d_.gaucheEtiquetteNote - kEcartEtiquette, largeurEtiquette(l)),
                       kHauteurEtiquette);
  }

  enregistrer_ = new QPushButton(QStringLiteral("Enregistrer"), cadre_);
  enregistrer_->setObjectName(QStringLiteral("Command1_0"));
  enregistrer_->setFont(police);
  const int largeurBouton =
      std::max(d_.largeurBouton, ui::largeurLegende(enregistrer_, enregistrer_->text()) * ui::kTwipsParPixel);
  ui::placerControle(enregistrer_, d_.gaucheBouton, d_.hautBouton, largeurBouton, d_.hauteurBouton);
  // A box that the font in use pushed along its line under the button leaves the button to its
  // right; the frame and the sheet grow to hold the button with the design's margin.
  for (QLineEdit* b : boites_)
    if (!b->isHidden() && b->geometry().intersects(enregistrer_->geometry()))
      enregistrer_->move(b->geometry().right() + 1 + ui::twipsEnPixels(kEcartEtiquette), enregistrer_->y());
  if (const int besoin = enregistrer_->geometry().right() + 1 + ui::twipsEnPixels(120); besoin > cadre_->width()) {
    cadre_->resize(besoin, cadre_->height());
    setFixedSize(std::max(width(), besoin + 1), height());
  }

  // Tab order: the boxes line after line, the note, "Enregistrer", the grid.
  QWidget* precedent = nullptr;
  auto suivant = [&](QWidget* w) {
    if (precedent) setTabOrder(precedent, w);
    precedent = w;
  };
  for (QLineEdit* b : boites_) suivant(b);
  suivant(note_);
  suivant(enregistrer_);
  suivant(grille_);
}

void EditeurFiches::installerComportements() {
  for (std::size_t i = 0; i < boites_.size(); ++i) {
    QLineEdit* boite = boites_[i];
    if (d_.boites[i].lectureSeule) continue;
    ui::ReglesChamp* r = ui::installerChampTexte(boite);
    switch (d_.boites[i].filtre) {
      case FiltreBoite::Aucun:
        break;
      case FiltreBoite::Adresse:
        ui::installerChampAdresse(boite);
        break;
      case FiltreBoite::Surface:
        ui::installerChampSurface(boite);
        break;
      case FiltreBoite::EDE:
        r->surCaractere([boite](int& c) {
          const ui::Frappe f = FiltrerSaisieEDE(c);
          if (f.viderBoite) {
            ui::bip();
            if (auto* m = qobject_cast<ui::BoiteMasquee*>(boite))
              m->vider();
            else
              boite->clear();
            boite->setFocus(Qt::OtherFocusReason);
          }
          c = f.caractere;
        });
        break;
    }
  }
  connect(note_, &QTextEdit::textChanged, this, &EditeurFiches::limiterNote);
  connect(enregistrer_, &QPushButton::clicked, this, &EditeurFiches::EnregistrerFiche);
  connect(grille_, &QAbstractItemView::clicked, this, [this](const QModelIndex&) { SelectionnerFiche(); });
  connect(grille_, &ui::Grille::doubleClic, this, [this](int, int) { AfficherFiche(); });
  grille_->installEventFilter(this);
}

bool EditeurFiches::eventFilter(QObject* objet, QEvent* e) {
  if (objet == grille_ && e->type() == QEvent::KeyPress) {
    const int cle = static_cast<QKeyEvent*>(e)->key();
    if (cle == Qt::Key_Backspace || cle == Qt::Key_Delete || cle == Qt::Key_Cancel) {
      SupprimerFiche(cle);
      return true;
    }
  }
  return ui::Feuille::eventFilter(objet, e);
}

void EditeurFiches::limiterNote() {
  const QString texte = note_->toPlainText();
  if (d_.longueurNote <= 0 || longueurStockee(texte) <= d_.longueurNote) {
    notePrecedente_ = texte;
    return;
  }
  // The keystroke or the paste that would pass the limit is refused.
  QTextCursor curseur = note_->textCursor();
  const int position = curseur.position() - static_cast<int>(texte.size() - notePrecedente_.size());
  const QSignalBlocker bloc(note_);
  note_->setPlainText(notePrecedente_);
  curseur = note_->textCursor();
  curseur.setPosition(std::clamp(position, 0, static_cast<int>(notePrecedente_.size())));
  note_->setTextCursor(curseur);
}

// --- Loading and the grid --------------------------------------------------------------------------

void EditeurFiches::chargement() {
  MettreAuPremierPlan(d_.gauche, d_.haut, d_.largeur, d_.hauteur);
  setWindowTitle(windowTitle() + partage::SuffixeTitre);
  grille_->setLargeurColonne(0, 0);
  for (std::size_t c = 0; c < d_.colonnes.size(); ++c) {
    const int colonne = static_cast<int>(c) + 1;
    grille_->setLargeurColonne(colonne, ui::largeurAvecTitre(*grille_, d_.colonnes[c].titre, d_.colonnes[c].largeur));
    grille_->setTexte(0, colonne, d_.colonnes[c].titre);
  }
  // A list that never held a card: the title row and one empty white row.
  if (lireCompteur(d_.liste) == 0) return;
  RemplirGrille();
}

namespace {

// The rows of the live cards of `liste` read from its file (the fields at `places`), those of the
// fill before reused as far as the cards are as they were; `precedent` becomes this fill.
std::shared_ptr<ui::LignesEnregistrements> lireLignes(const Compteur& liste, const std::vector<PlaceChamp>& places,
                                                      RemplissagePrecedent& precedent) {
  const PlaceChamp libelle = placeChampTiers(&EnrTiers::Libelle);
  // Each live card, in one pass over the file: its label (as stored, without the blanks that pad it,
  // end to end in one buffer, for the sort), its number and the texts of its shown fields
  // (ecrireTextesCellules), in slot order. Both buffers have room for every slot the file may hold
  // read whole; only what the cards hold is written, the rest of their memory never touched.
  const auto prevues = static_cast<std::size_t>(nombreLisible(liste));
  std::size_t auPlus = 0;
  for (const PlaceChamp& p : places) auPlus += 1 + std::min<std::size_t>(p.largeur, 255);
  const auto bufferEtiquettes = std::make_unique_for_overwrite<char[]>(prevues * libelle.largeur + 1);
  const auto bufferTextes = std::make_unique_for_overwrite<char[]>(prevues * auPlus + 16);
  char* e = bufferEtiquettes.get();
  char* t = bufferTextes.get();
  std::vector<std::uint32_t> finsEtiquettes, debuts;
  std::vector<int> numeros;
  LecturesGardees lectures;
  {
    const NoterLectures noter(lectures);
    finsEtiquettes.reserve(prevues);
    debuts.reserve(prevues);
    numeros.reserve(prevues);
    parcourirSlotsTiers(liste, [&](std::string_view slot) {
      std::string_view l = libelle.dans(slot);
      bool haut = false;
      l = l.substr(0, analyserTexte(l.data(), l.size(), haut));
      std::memcpy(e, l.data(), l.size());
      e += l.size();
      finsEtiquettes.push_back(static_cast<std::uint32_t>(e - bufferEtiquettes.get()));
      numeros.push_back(numeroSlotTiers(slot));
      debuts.push_back(static_cast<std::uint32_t>(t - bufferTextes.get()));
      t = ecrireTextesCellules(slot, places, libelle, l, t);
    });
  }
  const std::string_view etiquettes(bufferEtiquettes.get(), static_cast<std::size_t>(e - bufferEtiquettes.get()));
  const std::string_view textes(bufferTextes.get(), static_cast<std::size_t>(t - bufferTextes.get()));
  // Label order, the project's sort; equal labels keep their slot order (the order found last time
  // when every label is as it was). Cards all as they were last time are shown by the rows made
  // then: nothing sorted, measured or written again.
  const bool memesEtiquettes =
      precedent.lignes && precedent.etiquettes == etiquettes && precedent.fins == finsEtiquettes;
  if (memesEtiquettes && *precedent.textes == textes && memesNumeros(*precedent.lignes, numeros)) {
    precedent.lectures = std::move(lectures);
    return precedent.lignes;
  }
  std::vector<std::uint32_t> ordre;
  if (memesEtiquettes) {
    ordre = precedent.ordre;
  } else {
    std::vector<std::string_view> cles;
    cles.reserve(finsEtiquettes.size());
    for (std::size_t i = 0; i < finsEtiquettes.size(); ++i) {
      const std::uint32_t debut = i == 0 ? 0 : finsEtiquettes[i - 1];
      cles.push_back(etiquettes.substr(debut, finsEtiquettes[i] - debut));
    }
    ordre = ordreCollationStockes(cles);
  }
  auto gardes = std::make_shared<const std::string>(textes);
  auto lignes =
      std::make_shared<ui::LignesEnregistrements>(descriptionLignes(gardes, static_cast<int>(places.size()) + 1));
  lignes->reserver(numeros.size());
  for (std::size_t i = 0; i < numeros.size(); ++i)
    std::memcpy(lignes->ajouterEntiere({numeros[i]}), &debuts[i], sizeof debuts[i]);
  lignes->ordonner(std::vector<int>(ordre.begin(), ordre.end()));
  // Kept until the next fill: no room beyond what they hold.
  finsEtiquettes.shrink_to_fit();
  precedent = {std::string(etiquettes), std::move(finsEtiquettes), std::move(ordre), lignes,
               std::move(gardes),       std::move(lectures)};
  return lignes;
}

}  // namespace

void EditeurFiches::RemplirGrille() {
  // The places of the shown fields in a card's slot.
  std::vector<PlaceChamp> places;
  for (const ColonneFiches& c : d_.colonnes) places.push_back(placeChampTiers(c.champ));
  std::string cleListe(d_.liste.fichier);
  for (const PlaceChamp& p : places) cleListe += ';' + std::to_string(p.position) + ',' + std::to_string(p.largeur);
  RemplissagePrecedent& precedent = remplissagesPrecedents()[cleListe];
  std::shared_ptr<ui::LignesEnregistrements> lignes;
  // The files as they were read for the fill before: its rows shown again, nothing read.
  if (precedent.lignes && precedent.lectures.inchangees())
    lignes = precedent.lignes;
  else
    lignes = lireLignes(d_.liste, places, precedent);
  const bool vide = lignes->lignes() == 0;
  {
    ui::SansRedessin bloc(*grille_);
    grille_->remplir(std::shared_ptr<const ui::SourceLignes>(std::move(lignes)));
    if (vide) grille_->setLignes(2);
    grille_->ombrerAlternance(1);
  }
  lignePeinte_ = 0;
  grille_->setLigne(1);
  grille_->setColonne(1);
}

int EditeurFiches::numeroLigne(int ligne) const {
  const int n = grille_->numero(ligne);
  return n >= 1 && n <= kNumeroMax ? n : 0;
}

void EditeurFiches::peindreLigneChoisie(int ligne) {
  // A handful of cells change: no reset of the view, which keeps its place and its click.
  grille_->ombrerAlternance(1);
  if (lignePeinte_ >= 1)
    for (int c = 0; c < grille_->colonnes(); ++c) grille_->setCouleurTexte(lignePeinte_, c, QColor());
  for (int c = 0; c < grille_->colonnes(); ++c) {
    grille_->setCouleurFond(ligne, c, kBleuChoix);
    grille_->setCouleurTexte(ligne, c, Qt::white);
  }
  lignePeinte_ = ligne;
}

// --- The routines of the card ----------------------------------------------------------------------

QLineEdit* EditeurFiches::boite(ChampFiche champ) const {
  for (std::size_t i = 0; i < d_.boites.size(); ++i)
    if (d_.boites[i].champ == champ) return boites_[i];
  return nullptr;
}

std::string EditeurFiches::texteBoite(const BoiteFiche& b) const {
  QLineEdit* boite = this->boite(b.champ);
  if (!boite) return {};
  if (auto* m = qobject_cast<ui::BoiteMasquee*>(boite)) return m->texte().toStdString();
  return boite->text().toStdString();
}

void EditeurFiches::ViderFiche() {
  for (QLineEdit* b : boites_) {
    if (auto* m = qobject_cast<ui::BoiteMasquee*>(b))
      m->vider();
    else
      b->clear();
  }
  note_->clear();
}

void EditeurFiches::SelectionnerFiche() {
  enModification_ = false;
  const int ligne = grille_->ligne();
  numeroFiche_ = numeroLigne(ligne);
  peindreLigneChoisie(ligne);
  ViderFiche();
}

void EditeurFiches::AfficherFiche() {
  const int ligne = grille_->ligne();
  const int numero = numeroLigne(ligne);
  // The empty row of an empty list holds no card: nothing to open.
  if (numero < 1) return;
  enModification_ = true;
  ViderFiche();
  numeroFiche_ = numero;
  peindreLigneChoisie(ligne);
  const EnrTiers f = lireFicheTiers(d_.liste, numero);
  for (std::size_t i = 0; i < d_.boites.size(); ++i) {
    const QString texte = q(rogner(f.*(d_.boites[i].champ)));
    if (auto* m = qobject_cast<ui::BoiteMasquee*>(boites_[i]))
      m->setTexteOuVider(texte);
    else
      boites_[i]->setText(texte);
  }
  if (d_.champNote) note_->setPlainText(q(rogner(f.*(d_.champNote))).replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

bool EditeurFiches::controlerFiche() {
  QLineEdit* libelle = boite(&EnrTiers::Libelle);
  bool accepte = !libelle || libelleFicheAcceptable(libelle->text().toStdString());
  for (ChampFiche champ : d_.obligatoires) {
    QLineEdit* b = boite(champ);
    if (!b) continue;
    if (auto* m = qobject_cast<ui::BoiteMasquee*>(b))
      accepte = accepte && !m->estVide();
    else
      accepte = accepte && !b->text().trimmed().isEmpty();
  }
  if (accepte) return true;
  ui::bip();
  if (libelle)
    ui::refuser(libelle, d_.messageRefus, d_.titreRefus);
  else
    ui::erreur(this, d_.messageRefus, d_.titreRefus);
  return false;
}

void EditeurFiches::EnregistrerFiche() {
  if (!controlerFiche()) return;
  const bool nouvelle = !enModification_;
  // A rewrite keeps what the card holds outside the boxes (its reserves) as stored.
  EnrTiers f = nouvelle ? EnrTiers::disposition().vierge() : lireFicheTiers(d_.liste, numeroFiche_);
  for (const BoiteFiche& b : d_.boites)
    if (!b.lectureSeule) f.*(b.champ) = texteBoite(b);
  if (d_.champNote)
    f.*(d_.champNote) = note_->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n")).toStdString();
  int numero = numeroFiche_;
  const Resultat r = nouvelle ? creerFicheTiers(d_.liste, f, numero) : reecrireFicheTiers(d_.liste, numero, f);
  if (!r) {
    ui::bip();
    ui::erreur(this, q(r.message), d_.titreRefus);
    return;
  }
  numeroFiche_ = numero;
  RemplirGrille();
  enModification_ = false;
  ficheEnregistree(nouvelle, numero);
}

void EditeurFiches::ficheEnregistree(bool, int) {
  ViderFiche();
  if (partage::FormAppelante == d_.nom) ui::FermerFenetre(this);
}

EnrTiers EditeurFiches::ficheSupprimee(int numero) const { return ficheTiersSupprimee(numero); }

void EditeurFiches::SupprimerFiche(int cle) {
  if (cle != Qt::Key_Backspace && cle != Qt::Key_Delete && cle != Qt::Key_Cancel) return;
  if (!enModification_ || numeroFiche_ < 1) return;
  ui::bip();
  if (!ui::confirmer(this, QStringLiteral("CONFIRMATION DE LA SUPPRESSION ?"),
                     QStringLiteral("Suppression d'un élément de la liste"), ui::Icone::Exclamation))
    return;
  if (const Resultat r = reecrireFicheTiers(d_.liste, numeroFiche_, ficheSupprimee(numeroFiche_)); !r) {
    ui::bip();
    ui::erreur(this, q(r.message), QStringLiteral("Suppression d'un élément de la liste"));
    return;
  }
  ViderFiche();
  RemplirGrille();
  // The last live card gone: the editor closes.
  if (numeroLigne(1) == 0) {
    ui::FermerFenetre(this);
    return;
  }
  enModification_ = false;
  ViderFiche();
}

}  // namespace korvel::references
