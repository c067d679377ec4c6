#pragma once
// "Copia de Conceptos entre Fechas": copies concept types of one company
// into another. The destination list shows its own types and, in blue, the
// rows copied in this window; only those are saved or removed.

#include "ui/Ventana.h"

class CuadroCombo;
class QPushButton;
class vaSpread;

class frmConceptosTiposCopiar : public Ventana {
    Q_OBJECT
public:
    explicit frmConceptosTiposCopiar(QWidget* padre = nullptr);

    CuadroCombo *cboEmpresaOrig, *cboEmpresaDest;
    QPushButton *cmdBuscaEmpresaOrig, *cmdBuscaEmpresaDest;
    vaSpread *grdOrigen, *grdDestino;
    QPushButton *cmdCopiar, *cmdEliminar, *cmdAceptar, *cmdCancelar;

    // Loads the window (its load runs the design procedure).
    bool Design() override { return Cargar(); }
    void CargarGrilla(vaSpread* grilla, const QString& empresa);
    bool ValidarEmpresas();
    void Copiar();
    void Eliminar();
    void Grabar();
    // Whether a destination row was copied here (blue) and is still to be saved.
    bool EsCopiada(int fila) const;

protected:
    bool Form_Load() override;

private:
    void CargarDesign();
    void OrigenElegido();
    void DestinoElegido();
    void DestinoClick(int fila);
    void PintarFila(int fila, bool copiada);
    void Empezar();

    QString m_destinoAceptado;
};
