// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The client side of a WebSocket (RFC 6455), as much as the DevTools protocol needs: text
// messages of any length, ping and close. Debian's Node (18) has no WebSocket of its own.

import { request } from 'node:http';
import { randomBytes } from 'node:crypto';

export class SimpleWebSocket {
    static connect(address) {
        return new Promise((resolve, reject) => {
            const url = new URL(address);
            const key = randomBytes(16).toString('base64');
            const upgrade = request({
                host: url.hostname, port: url.port, path: url.pathname + url.search,
                headers: { Connection: 'Upgrade', Upgrade: 'websocket', 'Sec-WebSocket-Version': '13',
                           'Sec-WebSocket-Key': key },
            });
            upgrade.on('upgrade', (response, socket, head) => resolve(new SimpleWebSocket(socket, head)));
            upgrade.on('response', (response) => reject(new Error(`no WebSocket at ${address}: HTTP ${response.statusCode}`)));
            upgrade.on('error', reject);
            upgrade.end();
        });
    }

    constructor(socket, head) {
        this.socket = socket;
        this.buffer = head && head.length > 0 ? Buffer.from(head) : Buffer.alloc(0);
        this.fragments = [];
        this.onmessage = () => {};
        this.onclose = () => {};
        socket.setNoDelay(true);
        socket.on('data', (chunk) => {
            this.buffer = Buffer.concat([this.buffer, chunk]);
            this.readFrames();
        });
        socket.on('close', () => this.onclose());
        socket.on('error', () => {});
        this.readFrames();
    }

    readFrames() {
        for (;;) {
            if (this.buffer.length < 2)
                return;
            const fin = (this.buffer[0] & 0x80) !== 0;
            const opcode = this.buffer[0] & 0x0f;
            let length = this.buffer[1] & 0x7f;
            let offset = 2;
            if (length === 126) {
                if (this.buffer.length < 4)
                    return;
                length = this.buffer.readUInt16BE(2);
                offset = 4;
            } else if (length === 127) {
                if (this.buffer.length < 10)
                    return;
                length = Number(this.buffer.readBigUInt64BE(2));
                offset = 10;
            }
            // A server's frames are not masked.
            if (this.buffer.length < offset + length)
                return;
            const payload = this.buffer.subarray(offset, offset + length);
            this.buffer = this.buffer.subarray(offset + length);
            if (opcode === 0x8) {
                this.socket.end();
                return;
            }
            if (opcode === 0x9) {
                this.sendFrame(0xa, payload);
                continue;
            }
            if (opcode === 0x1 || opcode === 0x2 || opcode === 0x0) {
                this.fragments.push(Buffer.from(payload));
                if (fin) {
                    const message = Buffer.concat(this.fragments).toString('utf8');
                    this.fragments = [];
                    this.onmessage(message);
                }
            }
        }
    }

    sendFrame(opcode, payload) {
        const mask = randomBytes(4);
        const length = payload.length;
        const header = length < 126 ? Buffer.alloc(2) : length < 65536 ? Buffer.alloc(4) : Buffer.alloc(10);
        header[0] = 0x80 | opcode;
        if (length < 126) {
            header[1] = 0x80 | length;
        } else if (length < 65536) {
            header[1] = 0x80 | 126;
            header.writeUInt16BE(length, 2);
        } else {
            header[1] = 0x80 | 127;
            header.writeBigUInt64BE(BigInt(length), 2);
        }
        const masked = Buffer.alloc(length);
        for (let i = 0; i < length; ++i)
            masked[i] = payload[i] ^ mask[i % 4];
        this.socket.write(Buffer.concat([header, mask, masked]));
    }

    send(text) {
        this.sendFrame(0x1, Buffer.from(text, 'utf8'));
    }

    close() {
        this.socket.end();
    }
}
