#pragma once
// Asks the stock type of seats held for an agency that has a stop of its
// own: for the whole service, or from that stop to the end of the service.
// The caller sets Agencia and Parada, calls Design, shows it and reads
// Cancel and, when false, Tipo (1 whole service, 2 from the agency's stop).

#include <QString>

#include "ui/Ventana.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class frmModelosButacasFijastipo : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Agencia MEMBER Agencia)
    Q_PROPERTY(QString Parada MEMBER Parada)
    Q_PROPERTY(bool Cancel READ Cancel)
    Q_PROPERTY(qint32 Tipo READ Tipo)
public:
    explicit frmModelosButacasFijastipo(QWidget* padre = nullptr);

    QString Agencia;
    QString Parada;

    bool Design() override;
    bool Cancel() const { return m_cancel; }
    qint32 Tipo() const;

    QGroupBox* fraDatos;
    QLabel* lblAgencia;
    QLabel* lblParada;
    QRadioButton* optTipo[2];
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

public Q_SLOTS:
    // The close box and Escape leave as "&Cancelar" does.
    void reject() override;

private:
    bool m_cancel = false;
};
