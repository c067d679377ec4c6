#pragma once
// "Tipo de Concepto": adds, modifies or shows one concept type with its
// company, name, optional validity and valuation, and opens its history.

#include "ui/Ventana.h"

class CuadroCombo;
class QCheckBox;
class QGroupBox;
class QPushButton;
class fpDateTime;
class fpText;

class frmConceptosTiposABM : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(int TipoOperacion MEMBER TipoOperacion)
public:
    explicit frmConceptosTiposABM(QWidget* padre = nullptr);

    bool Anulado = false;
    // Modify mode: true enables the control (the list passes its lock negated).
    bool BloqueaEmpresa = false, BloqueaHs = false, BloqueaKms = false;
    QString Empresa;
    QString Descripcion;
    long Id = 0;
    int TipoOperacion = 0;   // 0 add, 1 modify, 2 view
    QString VigenciaDesde, VigenciaHasta;
    bool PorKilometros = false, PorHoras = false;

    CuadroCombo* cboEmpresa;
    QPushButton* cmdBuscaEmpresa;
    fpText* txtDescripcion;
    QGroupBox* fmeAnulado;
    QCheckBox* chkAnulado;
    QCheckBox* chkVigencia;
    QGroupBox* fmeVigencia;
    fpDateTime *txtVigenciaDesde, *txtVigenciaHasta;
    QGroupBox* fmeModo;
    QCheckBox *chkPorKilometros, *chkPorHoras;
    QPushButton *cmdHistorial, *cmdAceptar, *cmdCancelar, *cmdSalir;

    // Loads the window (its load runs the design procedure).
    bool Design() override { return Cargar(); }
    void CargarDatosIniciales();
    bool ValidarDatos();
    // The save; true when the server took it (the window then closes).
    bool Grabar();

protected:
    bool Form_Load() override;

private:
    void CargarDesign();
    void VigenciaCambiada();
    void Cancelar();

    QString m_tagDesde, m_tagHasta;
};
