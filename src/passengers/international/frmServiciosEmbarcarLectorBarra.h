#pragma once
// Pre-boarding of an international service's passengers by reading their
// tickets with a barcode reader that types like a keyboard and ends each
// reading with Enter.

#include "ui/Ventana.h"

class QLabel;
class QLineEdit;
class QPushButton;

class frmServiciosEmbarcarLectorBarra : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Servicio MEMBER Servicio)
    Q_PROPERTY(QString Fecha MEMBER Fecha)
public:
    explicit frmServiciosEmbarcarLectorBarra(QWidget* padre = nullptr);

    QString Empresa, Servicio, Fecha;

    QLabel* lblEmpresa;
    QLabel* lblServicio;
    QLabel* lblFecha;
    QLineEdit* txtBoleto;
    QLineEdit* txtMuestra;
    QLabel* lblMensaje;
    QPushButton* cmdCancelar;

    // One typed character: Enter (13) processes the reading collected.
    void LeerBoleto(int codigo);
    // The ticket number of a reading: one start and one stop character
    // dropped, digits only, fewer than 10; empty when it is not valid.
    static QString NumeroBoleto(const QString& lectura);

protected:
    bool Form_Load() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void ProcesarLectura();
    void Informar(const QString& muestra, const QString& mensaje, bool error);
    bool Tecla(QKeyEvent* evento);
};
