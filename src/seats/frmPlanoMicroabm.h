#pragma once
// "Planos Micros": the seat maps of a company, and the door to the designer:
// add a map, modify the selected one (saying first whether services or
// models use it), consult it, or print it on one page.
//
// Callers set EsTrafico (true: the caller grants the rights itself, then
// PermisoActualizar says whether maps may be added and modified) and call
// Design before showing it modally; nothing is read back.

#include <QString>
#include <memory>

#include "ui/Ventana.h"

class CuadroCombo;
class QLabel;
class QPagedPaintDevice;
class QPushButton;
class clsGrilla;
class vaSpread;

class frmPlanoMicroabm : public Ventana {
    Q_OBJECT
    Q_PROPERTY(bool EsTrafico MEMBER EsTrafico)
    Q_PROPERTY(bool PermisoActualizar MEMBER PermisoActualizar)
    Q_PROPERTY(QString Empresa MEMBER Empresa)
public:
    explicit frmPlanoMicroabm(QWidget* padre = nullptr);
    ~frmPlanoMicroabm() override;

    bool EsTrafico = false;
    bool PermisoActualizar = false;
    QString Empresa;   // kept for the callers; the list starts at the login's company

    // Loads the maps of the company in the company field.
    bool Design() override;

    CuadroCombo* EmpCod;
    QPushButton* cmdEmpresaSeleccionar;
    vaSpread* griPlanoMicro;
    QLabel* lblBusqueda;
    QPushButton* cmdAgregar;
    QPushButton* cmdModificar;
    QPushButton* cmdConsultar;
    QPushButton* cmdImprimir;
    QPushButton* cmdCancelar;
    vaSpread* grdPlano;   // the selected map laid out for printing

    // The company code of the company field ("" when none).
    QString EmpresaCodigo() const;

    void cmdAgregar_Click();
    void cmdModificar_Click();
    void cmdConsultar_Click();
    void cmdImprimir_Click();
    void cmdEmpresaSeleccionar_Click();

    // Writes the selected map into grdPlano, with its page set-up: the upper
    // deck, then the lower one after the upper deck's widest column and a
    // blank one, each outlined. False (after "Debe seleccionar un plano")
    // when the list is empty.
    bool PrepararImpresion();
    // The prepared printout on one page of the device; the pages painted.
    int ImprimirPlano(QPagedPaintDevice& destino);
    // Where each deck went in grdPlano: first and last column, rows.
    struct BloquePiso {
        int desde = 0, hasta = 0, filas = 0;
    };
    BloquePiso BloqueAlto() const { return m_bloques[0]; }
    BloquePiso BloqueBajo() const { return m_bloques[1]; }

protected:
    bool Form_Load() override;
    void closeEvent(QCloseEvent* evento) override;

private:
    // The company's maps, the one of that code active when given.
    bool CargarLista(const QString& activo = QString());
    void VaciarLista();
    bool ValidarEmpresa();
    bool HayFilaSeleccionada();
    QString CodigoSeleccionado() const;
    QString NombreEmpresa() const;
    // The code the designer saved, or the one it was opened with.
    QString AbrirDisenador(const QString& opcion, const QString& codigo, bool esServicio);
    void EmpresaElegida();
    void EmpresaEditada(const QString& texto);
    void EmpresaSalida();

    std::unique_ptr<clsGrilla> m_busqueda;
    QString m_empresaCargada;
    bool m_cambiandoEmpresa = false;
    BloquePiso m_bloques[2];
};
