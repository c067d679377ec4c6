#pragma once
// "Horas y Kilometros Pactados": the agreed hours and the agreed kilometres
// of a company per stop pair. Entries are annulled or restored and their
// comments edited here; new ones come from the add dialog.

#include "ui/Ventana.h"

class ComboQueRecarga;
class CuadroCombo;
class QPushButton;
class vaSpread;

class frmEmpresasHorasKilometrosPactados : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
public:
    explicit frmEmpresasHorasKilometrosPactados(QWidget* padre = nullptr);

    QString Empresa;   // the company text to preselect
    long UsuarioId = 0;

    CuadroCombo *cmbEmpresas, *cmbParadaOrigen, *cmbParadaDestino;
    QPushButton *cmdEmpresas, *cmdParadaOrigen, *cmdParadaDestino;
    QPushButton *cmdBuscar, *cmdNuevo, *cmdAceptar, *cmdCancelar, *cmdCopiarAlPortapapeles1, *cmdCopiarAlPortapapeles2;
    vaSpread *grdHorasPactadas, *grdKmPactados;

    void Buscar();
    // Sends the marked rows of both grids; false when the server refused them.
    bool Grabar();
    void Aceptar();
    void Cancelar();
    void Nuevo();
    bool HayMarcadas() const;
    bool HayCambiosSinGuardar() const override { return HayMarcadas(); }
    // A grid's column by its header.
    static int Columna(const vaSpread* grilla, const char* titulo);

protected:
    bool Form_Load() override;

private:
    void PrepararGrilla(vaSpread* grilla, const QString& valor);
    void Llenar(vaSpread* grilla, const char* valor);
    void Marcar(vaSpread* grilla, int fila);
    void EmpresaCambiada();
    void Vaciar();
    long IdSeleccionado(const CuadroCombo* combo, long ninguno) const;

    ComboQueRecarga* m_empresa = nullptr;
};
