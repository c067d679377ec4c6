#pragma once
// The alcohol-test forms the gatehouse of a head office printed: one row per
// form with its service, bus, drivers and results; results are entered in
// the result editor and a form's changes shown in the audit viewer.

#include <optional>

#include "app/Llamada.h"

#include "ListaControlesSalida.h"

class QGroupBox;
class QLabel;
class QPushButton;

class frmControlesSalidaAlcGrilla : public ListaControlesSalida {
    Q_OBJECT
public:
    explicit frmControlesSalidaAlcGrilla(QWidget* padre = nullptr);
    ~frmControlesSalidaAlcGrilla() override;

    enum : int { kColFormulario = 1, kColServicio = 6, kColConductor2 = 14, kColEditar = 16, kColHistorial = 17, kColumnas = 17 };

    bool PermiteCargarDatos = false;
    bool PermisoEspecialEditar = false;
    std::optional<Llamada> UltimaConsulta;

    bool Design() override;
    void FormatearGrilla();
    void CargarGrilla(const std::optional<Llamada>& consulta = std::nullopt);

    QGroupBox* fmrBusqueda;
    QLabel* lblCabTrafico;
    QPushButton* cmdCancelar;

    void cmdBuscar_Click();
    void grd_ButtonClicked(int col, int fila);

protected:
    bool Form_Load() override;

private:
    // Enter or a double click on a row: its "Editar", when it offers one.
    void EditarFilaActiva();
    // After a search the window widens, inside the screen, to show every column.
    void AnchoParaLaGrilla();
};
