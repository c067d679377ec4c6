#pragma once
// "Grupos de Agencias": the agency groups of a company beside all its
// agencies, the members of the chosen group marked; commands to add and to
// modify a group. Opened modally by the stop-disabling windows with Empresa;
// its editor writes Exito.

#include <QString>

#include "ui/Ventana.h"
#include "ui/clsGrilla.h"

class QLabel;
class QPushButton;
class vaSpread;

class frmAgenciasGrupos : public Ventana {
    Q_OBJECT
    Q_PROPERTY(bool Exito MEMBER Exito)
    Q_PROPERTY(QString Empresa MEMBER Empresa)
public:
    explicit frmAgenciasGrupos(QWidget* padre = nullptr);

    bool Exito = false;
    QString Empresa;

    void CargarGrupos();
    // Marks the members of a group in the agency grid.
    void MostrarMiembros(const QString& grupo);
    void Agregar();
    void Modificar();

    vaSpread* grdAgenciasGrupos;
    vaSpread* grdAgencias;
    QLabel* lblBusqueda;
    QPushButton* cmdAgregar;
    QPushButton* cmdModificar;
    QPushButton* cmdVolver;

protected:
    bool Form_Load() override;

private:
    void Editar(int tipoOperacion, const QString& grupo);
    QString CodigoDeFila(int fila) const;

    clsGrilla m_busqueda;
};
