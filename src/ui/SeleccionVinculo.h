#pragma once
// What the pickers of a link's second service and of a pre-link's second
// model share: the candidates' grid (GrillaCandidatos) with its search label,
// the journey grid of the candidate under the cursor, the "&Aceptar" and
// "&Cancelar" buttons, and the answer (Exito).

#include <memory>

#include "ui/GrillaCandidatos.h"
#include "ui/Ventana.h"

class QLabel;
class QPushButton;
class vaSpread;

class SeleccionVinculo : public Ventana {
    Q_OBJECT
    Q_PROPERTY(bool Exito READ GetExito)
public:
    ~SeleccionVinculo() override;

    bool GetExito() const { return m_exito; }

    QLabel* lblBusqueda = nullptr;
    vaSpread* grdCaminos = nullptr;
    QPushButton* cmdAceptar = nullptr;
    QPushButton* cmdCancelar = nullptr;

    virtual void cmdAceptar_Click() = 0;

protected:
    using Ventana::Ventana;

    // The candidates' grid by its name, its search label and the journey
    // grid (read-only, no cells until a candidate is shown), sized for the
    // form; alCambiarFila runs when the cursor goes onto another row.
    vaSpread* CrearGrillas(const char* nombre, const std::function<void(int)>& alCambiarFila);
    // "&Aceptar" (also Enter and a double click on a row) and "&Cancelar".
    void CrearBotones();
    // Both grids emptied, before the first search.
    void VaciarGrillas();

    std::unique_ptr<GrillaCandidatos> m_candidatos;
    bool m_exito = false;

private:
    vaSpread* m_grilla = nullptr;
};
