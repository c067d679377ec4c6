#pragma once
// One head office's suggested times: the workshop, cleaning and supplies
// minutes, and the gatehouse's minutes per departure-time band. Bands carry
// their edit state (I added, U changed, D removed) until the save sends them.

#include "ui/Ventana.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class fpLongInteger;
class vaSpread;

class frmControlesSalidaTiempoSugeridoABM : public Ventana {
    Q_OBJECT
    Q_PROPERTY(qint16 Id MEMBER Id)
    Q_PROPERTY(int TipoOperacion MEMBER TipoOperacion)
public:
    explicit frmControlesSalidaTiempoSugeridoABM(QWidget* padre = nullptr);

    enum : int { kColId = 1, kColDesde = 2, kColHasta = 3, kColMinutos = 4, kColEstado = 5, kColumnas = 5 };

    qint16 Id = 0;
    QString AgenciaID;
    bool Anulado = false;
    int TipoOperacion = 2;
    QString AgenciaDescripcion, AgenciaCodigo, Taller, Suministros, Limpieza;

    QGroupBox* fmeOtrasControles;
    fpLongInteger* txtTaller;
    fpLongInteger* txtLimpieza;
    fpLongInteger* txtSuministros;
    QGroupBox* fraPorteria;
    vaSpread* grd;
    QPushButton* cmdAgregar;
    QPushButton* cmdEliminar;
    QGroupBox* fraCabecera;
    QLabel* txtCodigo;
    QLabel* txtDescripcion;
    QCheckBox* chkAnulado;
    QFrame* fmeBotones;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    QPushButton* cmdSalir;
    QPushButton* cmdHistorial;
    QProgressBar* prg;

    void cmdAgregar_Click();
    void cmdEliminar_Click();
    void QuitarFila(int fila);
    bool ValidarHorarios();
    void Grabar();
    void Cancelar();

protected:
    bool Form_Load() override;

private:
    void PrepararGrilla();
    void CargarHorarios();
    void AplicarModo();
    void HabilitarEliminar();
    void SeleccionarFilaVisible(int fila);
    void RestaurarBotones();
};
