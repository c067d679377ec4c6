/*
 * Declares a list window whose grid is its only store of records: the private helpers check and
 * read the active row on behalf of the button handlers.
 */
#pragma once
// The head offices' suggested-times records: the workshop, cleaning and
// supplies lead times of each, viewed, modified, annulled or activated.

#include <memory>

#include "ui/Ventana.h"

class ListaCatalogo;
class QLabel;
class QPushButton;
class vaSpread;

class frmControlesSalidaTiempoSugerido : public Ventana {
    Q_OBJECT
public:
    explicit frmControlesSalidaTiempoSugerido(QWidget* padre = nullptr);
    // Defined in the implementation, where ListaCatalogo is complete; the unique_ptr to a type
    // only declared here could not be destroyed otherwise.
    ~frmControlesSalidaTiempoSugerido() override;

    // Columns 8 and 9 are loaded as well but have no constant; kColumnas counts them.
    enum : int { kColId = 1, kColAgencia = 2, kColCodigo = 3, kColDescripcion = 4, kColTaller = 5, kColLimpieza = 6,
                 kColSuministros = 7, kColAnulado = 10, kColumnas = 10 };

    vaSpread* grd;
    QLabel* lblBusqueda;
    QPushButton* cmdConsultar;
    QPushButton* cmdModificar;
    QPushButton* cmdAnular;
    QPushButton* cmdCancelar;

    void CargarGrilla();
    void cmdConsultar_Click();
    void cmdModificar_Click();
    void cmdAnular_Click();
    void ActualizarBotonAnular(int fila);

protected:
    bool Form_Load() override;

private:
    bool HayFilaActiva() const;
    void AbrirEditor(int tipoOperacion);

    std::unique_ptr<ListaCatalogo> m_lista;
};
