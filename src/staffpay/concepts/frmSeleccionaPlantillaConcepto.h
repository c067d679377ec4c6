#pragma once
// "Seleccionar Plantilla de Conceptos": the concept templates a company
// offers at a reference date, with the items of the highlighted one that
// are valid then. "&Aceptar" hides the window and leaves it loaded with
// PlantillaID and the item list for the caller, who then unloads it.

#include "ui/Ventana.h"

class QPushButton;
class vaSpread;

class frmSeleccionaPlantillaConcepto : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Fecha MEMBER Fecha)
    Q_PROPERTY(QString PlantillaID MEMBER PlantillaID)
public:
    explicit frmSeleccionaPlantillaConcepto(QWidget* padre = nullptr);

    QString Empresa;
    QString Fecha;          // "dd/mm/yyyy hh:nn"; empty: no date restriction
    QString PlantillaID;    // set by "&Aceptar"

    static constexpr int m_lColID = 1, m_lColDescripcion = 2, m_lColValorKms = 3, m_lColValorHs = 4,
                         m_lColPorKilometros = 5, m_lColPorHoras = 6;

    vaSpread *grdPlantillas, *grd;
    QPushButton *cmdAceptar, *cmdCancelar;

    void CargarPlantillas();
    // The items of the template in that row (0 or less: the current row).
    void CargarGrillaTiposDeConceptos(int fila);
    void Aceptar();
    static bool Acepto();
    // Whether an item valid from desde to hasta is valid at the reference date.
    static bool ItemVigente(const QString& fecha, const QString& desde, const QString& hasta);

protected:
    bool Form_Load() override;
    void closeEvent(QCloseEvent* e) override;
};
