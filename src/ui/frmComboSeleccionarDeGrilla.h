#pragma once
// "Seleccionar": a one-column list with type-ahead search that returns the
// chosen line, either the items of a combo or the buses or drivers that
// match a typed number. One shared instance, cleared when it unloads.

#include <QPointer>
#include <memory>

#include "Ventana.h"
#include "clsGrilla.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class vaSpread;

class frmComboSeleccionarDeGrilla : public Ventana {
    Q_OBJECT
public:
    explicit frmComboSeleccionarDeGrilla(QWidget* padre = nullptr);
    ~frmComboSeleccionarDeGrilla() override;

    QString Empresa;
    bool ModoGrafico = false;
    QString TituloGrilla;
    QString TipoBusqueda;   // "Interno" or "EmpresaLegajoChofer"
    QString TxtABuscar;
    bool HabBuscar = false;
    QPointer<QComboBox> ComboABuscar;

    QString Seleccionado() const { return m_seleccionado; }
    QString EmpresaChasis() const { return m_empresaChasis; }

    vaSpread* grdGrillaASeleccionar;
    QFrame* panModoGrafico;
    QFrame* panModoNoGrafico;
    QPushButton* cmdAceptarGrafico;
    QPushButton* cmdCancelarGrafico;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    QPushButton* cmdBotonTipo;
    QLabel* lblContenedorBusqueda;
    QLabel* lblBusqueda;

protected:
    bool Form_Load() override;

private:
    void LlenarLista();
    void Aceptar();

    std::unique_ptr<clsGrilla> m_busqueda;
    QString m_seleccionado, m_empresaChasis;
};
