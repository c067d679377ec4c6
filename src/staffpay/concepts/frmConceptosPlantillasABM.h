#pragma once
// "Plantilla de Conceptos": adds, modifies or shows one concept template
// with its items (concept types of the template's company, each with a
// value per kilometre and per hour). A save sends the header, which answers
// an audit revision, then one call per new, changed or removed item.

#include "ui/Ventana.h"

class CuadroCombo;
class QCheckBox;
class QGroupBox;
class QProgressBar;
class QPushButton;
class fpText;
class vaSpread;

class frmConceptosPlantillasABM : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(int TipoOperacion MEMBER TipoOperacion)
public:
    explicit frmConceptosPlantillasABM(QWidget* padre = nullptr);

    int TipoOperacion = 0;   // 0 add, 1 modify, 2 view
    long Id = 0;             // after an add, the new template's
    QString Empresa, Descripcion, Observaciones;
    bool Anulado = false;

    // The item grid's columns.
    static constexpr int kColEmpresa = 1, kColDescripcion = 2, kColDesde = 3, kColHasta = 4, kColValorKms = 5,
                         kColValorHs = 6, kColFlag = 7, kColTipoId = 8;

    QGroupBox* fraDatos;
    CuadroCombo* cboEmpresa;
    QPushButton* cmdBuscaEmpresa;
    fpText *txtDescripcion, *txtObservaciones;
    QGroupBox* fmeAnulado;
    vaSpread* grd;
    QPushButton *cmdAgregar, *cmdEliminar;
    QProgressBar* prg;
    QWidget* fmeBotones;
    QPushButton *cmdAceptar, *cmdCancelar, *cmdSalir, *cmdHistorial, *cmdImprimir;

    bool Design() override { return Cargar(); }
    void CargarDatosIniciales();
    // Adds the types marked in the concept-type picker.
    void AgregarTipos();
    void EliminarSeleccionados();
    void EliminarFila(int fila);
    bool ValidarDatos();
    // The save; true when everything reached the server (the window closes).
    bool Grabar();

protected:
    bool Form_Load() override;

private:
    void CargarDesign();
    void Bloquear();
    void AgregarFila(const QString& tipoId, const QString& empresa, const QString& descripcion, const QString& desde,
                     const QString& hasta, const QString& hoy, bool porKms, const QString& valorKms, bool porHs,
                     const QString& valorHs, const QString& flag);
    void PintarHasta(int fila, const QString& hasta, const QString& hoy);
    void CeldaCambiada(int col, int fila);
    void EmpresaElegida();
    void Cancelar();
    void Ocupado(bool ocupado);

    bool m_cargando = false;
    QString m_empresaRecordada;
};
