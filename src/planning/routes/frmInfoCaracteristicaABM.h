#pragma once
// Adds (TipoOperacion 0), modifies (1) or shows (2) one service
// characteristic; after a save it sets the characteristics list's Exito.

#include <QString>

#include "ui/Ventana.h"

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class fpText;

class frmInfoCaracteristicaABM : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Codigo MEMBER Codigo)
    Q_PROPERTY(qint32 TipoOperacion MEMBER TipoOperacion)
public:
    explicit frmInfoCaracteristicaABM(QWidget* padre = nullptr);

    QString Codigo;
    qint32 TipoOperacion = 0;

    QGroupBox* fraDatos;
    QLabel* L1;
    fpText* fpCodigo;
    fpText* fpDescripcion;
    QPlainTextEdit* fpComentario;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    QPushButton* cmdVolver;

    void GrabarCaracteristica();

protected:
    bool Form_Load() override;

private:
    void CargarCaracteristica();
};
