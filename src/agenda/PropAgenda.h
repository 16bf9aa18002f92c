#pragma once
// The object editors of the appointments: PropAgendaIdent, PropAgendaMvts, PropAgendaSanitaire,
// PropAgendaLait, PropAgendaViande and PropAgendaDivers, one class for the six kinds. Each is the
// small label-only list editor on its kind's list of objects, opened by the "+" of its sheet; a
// save never closes it; its closing rewrites the list, and brings back the editors of the animal
// reference hub when the hub is open.
#include "EditeurListe.h"
#include "ReglesRendezVous.h"

namespace korvel::rendezvous {

class PropAgenda : public ui::EditeurListe {
  Q_OBJECT
 public:
  explicit PropAgenda(const Genre& genre, QWidget* parent = nullptr);
};

}  // namespace korvel::rendezvous
